#pragma once

#include "ui/framework/UIBase.h"

namespace Tolvan {

// A tester's controls, which stay over every page: unlock all levels, load one by its id, hide the interface.
class UICheatPage final : public UIBase {
 public:
  void InitEvent() override;
  void InitView() override { ShowAll(); }
  void Preload(Callback<> done) override;
  using UIBase::Close;
  void Close() override;

  void ShowAll() { ShowControls(true); }
  void HideAll() { ShowControls(false); }
  void UnlockLevel();
  void HideUI();
  void OnRefreshLevel();

 private:
  void ShowControls(bool shown);
  void LoadTypedLevel();

  bool isAllUnlock = false;
};

}  // namespace Tolvan
