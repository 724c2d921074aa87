#pragma once

#include "ui/framework/UIBase.h"

namespace Tolvan {

class AScrollView;

// The packs, and the player's progress over all of them.
class UILevelPage final : public UIBase {
 public:
  static void Describe(ClassInfo& info);

  void InitEvent() override;
  void InitView() override;
  void DestroyView() override { ReleaseAssets(); }
  void Preload(Callback<> done) override;
  PageData GetBackData() override;
  using UIBase::Close;
  void Close() override;

  // Opens that level of the current pack. One that was skipped or failed costs coins.
  void OnPlayLevel(int index);
  void OnOpenBox();

 private:
  // For a template, whose level buttons stand in the order of the pack.
  void OnLevelButton(Node& button) { OnPlayLevel(button.SiblingIndex()); }
  void OnCheckLevel(int index);
  void SlideListIn();
  void ShowProgress();
  void FillList();

  Ref<AScrollView> scrollView;
};

}  // namespace Tolvan
