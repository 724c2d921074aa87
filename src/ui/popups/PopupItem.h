#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/AComponent.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {

class AButton;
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
  // Makes the button at that path run `onClick`.
  AButton& Wire(std::string_view path, Callback<> onClick);
  // Grows a button out of nothing.
  static void PopIn(const Component& button, float delay);

  // A watched ad always runs `grant`, which must not use the popup: the reward may come when that has gone. It is told
  // whether the popup is still open.
  void ShowRewardAd(std::function<void(bool stillOpen)> grant);
  // Runs `step` later, whatever has become of the popup.
  static void FollowUp(float delay, std::function<void()> step);

  std::optional<PopupData> popupData;
  Ref<UIPopupPage> page;

 private:
  Callback<> cb, backCb;
};

}  // namespace Tolvan
