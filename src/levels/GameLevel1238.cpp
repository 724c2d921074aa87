/*
 * After a passed stroke, shows the yu node and steps its frames on a repeating call, while the
 * role changes animation half a second later.
 */
#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// The cat wishes on the stars. Joined up they are a fish, and it rains supper.
class GameLevel1238 final : public DrawLineLevel {
  void InitEvent() override {
    DrawLineLevel::InitEvent();
    yu = Require("yu");
    skeletonRole = Require<SkeletonView>("SkeletonMuYu");
    skeletonRole->Play("animation", true);
  }

  void OnStrokePassed() override {
    constexpr float kFeastTime = 3.5f;
    FinishDrawing(kFeastTime);
    CallLater(&GameLevel1238::PlayAni, 0.5f);
    // The repeating call does not end by itself. PlayAni starts it at 0.5 seconds and this stops
    // it at 3.5, so the rain lasts about 3 seconds.
    CallLater([this] { CancelCalls(&GameLevel1238::ChangeImage); }, kFeastTime);
  }

  void PlayAni() {
    Require("Obj_muyu").SetActive(true);
    yu->SetActive(true);
    CallRepeating(&GameLevel1238::ChangeImage, 0, 0.2f);
    CallLater(&GameLevel1238::ChangeState, 0.5f);
  }

  void ChangeImage() { fishRain.Step(*yu); }
  void ChangeState() { skeletonRole->Play("animation2", true); }

  Ref<Node> yu;
  Ref<SkeletonView> skeletonRole;
  FrameCycle fishRain;
};
REGISTER_COMPONENT(GameLevel1238);

}  // namespace Tolvan
