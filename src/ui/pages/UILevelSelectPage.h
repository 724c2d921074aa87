#pragma once

#include <vector>

#include "ui/framework/UIBase.h"

namespace Tolvan {

class AGridView;
class LevelData;

// The levels of the current pack, as a grid: the door to the play page.
class UILevelSelectPage final : public UIBase {
 public:
  static void Describe(ClassInfo& info);

  void InitEvent() override;
  void Preload(Callback<> done) override;
  void InitView() override;
  void Close() override;
  void DestroyView() override { ReleaseAssets(); }

  // By its place in the pack. A locked level offers to be unlocked instead.
  void OnPlayLevel(int index);
  void OnOpenBox();

 private:
  void OnRefresh();

  Ref<AGridView> gridView;
};

}  // namespace Tolvan
