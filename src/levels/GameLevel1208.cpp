#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The wolf on the curtain is a rabbit's hand shadow: swipe the curtain to the left.
class GameLevel1208 final : public BaseGameMode {
  static constexpr float kDrawTime = 0.5f;
  // Where the curtain's rings bunch up.
  static constexpr float kRingX[] = {-300, -278, -258, -235};

  void InitEvent() override {
    for (auto path : {"SkeletonDazhen", "SkeletonYingzi"}) Require<SkeletonView>(path).Play("animation", true);
    curtain = Require("Obj_chuang").Add<DragItemX>();
    curtain->distance = -10;
    curtain->isRevers = true;
    curtain->onEndDragCB = {this, &GameLevel1208::OnSwipe};
  }

  void OnSwipe() {
    if (curtain->dataValue.x >= 0 || !Win()) return;
    for (int ring = 0; float x : kRingX) Tweens::LocalMoveX(Require("kou").Child(ring++), x, kDrawTime);
    Require("SkeletonYingzi").SetActive(false);
    Tweens::ScaleX(curtain->GetNode(), 0.16f, kDrawTime);
    CompleteAfter(2.5f);
  }

  Ref<DragItemX> curtain;
};
REGISTER_COMPONENT(GameLevel1208);

}  // namespace Tolvan
