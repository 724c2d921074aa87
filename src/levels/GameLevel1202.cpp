#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// A glum house: a washing line that sags between its two hooks is a smile.
class GameLevel1202 final : public DrawLineLevel {
  void InitEvent() override {
    DrawLineLevel::InitEvent();
    missPause = 0.5f;
    SkeletonHuaxiong = Require<SkeletonView>("SkeletonHuaxiong");
    SkeletonHuaxiong->Play("animation", true);
    BlinkTipLine();
  }

  void OnStrokePassed() override {
    FinishDrawing(1.5f);
    SkeletonHuaxiong->Play("animation2");
  }

  Ref<SkeletonView> SkeletonHuaxiong;
};
REGISTER_COMPONENT(GameLevel1202);

}  // namespace Tolvan
