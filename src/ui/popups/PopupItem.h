#pragma once

#include <optional>

#include "core/AComponent.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {

class UIPopupPage;

// What the popup host shows. It ends in one of three ways: closed (OnClose), taken down by back navigation (OnBack),
// or replaced by the next request (neither).
class PopupItem : public AComponent {
 public:
  virtual void InitView(const PopupData& data) { popupData = data; }
  // Closes the host, once.
  virtual void Close();
  virtual void OnClose();
  virtual void OnBack() {}
  // While the host's canCloseByBg is set.
  virtual void OnBackgroundTap() { PopupItem::Close(); }

  void InitPage(UIPopupPage& host);
  void SetOnClosedListener(Callback<> action) { cb = std::move(action); }
  void SetOnBackListener(Callback<> action) { backCb = std::move(action); }

 protected:
  std::optional<PopupData> popupData;
  Ref<UIPopupPage> page;

 private:
  Callback<> cb, backCb;
};

}  // namespace Tolvan
