#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The sleepyhead under the quilt is the dog; the boy is hiding in the toy chest.
class GameLevel1197 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"bg/SkeletonBeizi", "bg/SkeletonGou"});
    RubWithEraser({.brushSize = 25, .rate = 50, .successDelay = 1});
  }

  void OnRubStart() override { Swap("bg/SkeletonBeizi", "bg/Obj_beizi"); }
  void OnRubEnd() override { CallLater(&GameLevel1197::PlayAni, 0.2f); }

  void PlayAni() {
    Swap("Obj_role1", "Obj_role2");
    Require("bg/Obj_rolenan2").SetActive(true);
  }
};
REGISTER_COMPONENT(GameLevel1197);

}  // namespace Tolvan
