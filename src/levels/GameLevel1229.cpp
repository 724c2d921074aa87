#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// Someone knocks at a misted window on the third floor: a giraffe, with the pizza.
class GameLevel1229 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonNv"});
    RubWithFinger("huaban", {.brushSize = 40, .rate = 60});
  }

  void OnRubEnd() override {
    Swap("Obj_role1", "Obj_role2");
    Idle({"Obj_role2/SkeletonYan"});
  }
};
REGISTER_COMPONENT(GameLevel1229);

}  // namespace Tolvan
