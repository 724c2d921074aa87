/*
 * Once a stroke passes, ends the drawing, shows the drawn object and, half a second later, queues
 * the role's next two animations.
 */
#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// Penguins cannot fly, until somebody draws them a ski jump.
class GameLevel1201 final : public DrawLineLevel {
  void InitEvent() override {
    // This override replaces the base set-up, which therefore has to be called explicitly.
    DrawLineLevel::InitEvent();
    skeletonRole = Require<SkeletonView>("SkeletonCeSuo");
    skeletonRole->Play("animation", true);
    BlinkTipLine();
  }

  void OnStrokePassed() override {
    FinishDrawing(2);
    Require("bg/Obj_zhi").SetActive(true);
    CallLater(&GameLevel1201::PlayAni, 0.5f);
  }

  void PlayAni() {
    skeletonRole->Queue("animation2");
    skeletonRole->Queue("animation3", true, 1.9f);
  }

  Ref<SkeletonView> skeletonRole;
};
REGISTER_COMPONENT(GameLevel1201);

}  // namespace Tolvan
