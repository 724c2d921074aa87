#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// Two children each play tennis alone, against the two sides of one wall.
class GameLevel1204 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"bg/SkeletonNv", "bg/Obj_role2/SkeletonNan"});
    RubWithEraser({.brushSize = 40, .rate = 70});
  }

  void OnRubEnd() override { Swap("bg/Obj_role1", "bg/Obj_role2"); }
};
REGISTER_COMPONENT(GameLevel1204);

}  // namespace Tolvan
