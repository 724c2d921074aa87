#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The machine that runs on nothing runs on a hamster, who stops as soon as he is seen.
class GameLevel1200 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonYiqi"});
    RubWithEraser({.brushSize = 25, .rate = 60});
  }

  void OnRubEnd() override { CallLater(&GameLevel1200::PlayAni, 0.3f); }

  void PlayAni() {
    Swap("Obj_nan1", "Obj_nan2");
    Swap("Role/Obj_biaoqing1", "Role/Obj_biaoqing2");
    Idle({"Obj_nan2/SkeletonYan"});
    Require<SkeletonView>("SkeletonYiqi").Play("animation2", true);
  }
};
REGISTER_COMPONENT(GameLevel1200);

}  // namespace Tolvan
