#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// A flat robot and no socket: draw lightning from the cloud. All that power goes into two slices of toast.
class GameLevel1239 final : public DrawLineLevel {
  void OnStrokePassed() override {
    FinishDrawing(2.5f);
    CallLater(&GameLevel1239::PlayAni, 0.5f);
  }

  void PlayAni() {
    Require("Obj_phone").SetActive(true);
    CallLater(&GameLevel1239::ChangeState, 0.3f);
  }

  void ChangeState() {
    Require("Obj_phone").SetActive(false);
    Swap("Obj_role", "SkeletonRole").Require<SkeletonView>().Play("animation");
  }
};
REGISTER_COMPONENT(GameLevel1239);

}  // namespace Tolvan
