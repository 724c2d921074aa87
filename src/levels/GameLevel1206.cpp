#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The magician who walks on water stands on a hippo, which is news to them both.
class GameLevel1206 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonShui"});
    RubWithEraser({.brushSize = 25, .rate = 30});
  }

  void OnRubEnd() override {
    Swap("Obj_biaoqing1", "Obj_biaoqing2");
    Swap("Obj_role1", "Obj_role2");
    Idle({"Obj_role2/SkeletonYan"});
  }
};
REGISTER_COMPONENT(GameLevel1206);

}  // namespace Tolvan
