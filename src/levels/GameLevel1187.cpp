#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The monster in the dark shed is two fireflies and a line of socks.
class GameLevel1187 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"bg/SkeletonLianzi", "bg/SkeletonYanjing"});
    RubWithEraser({.brushSize = 25, .rate = 50});
  }

  void OnRubStart() override { Swap("bg/SkeletonLianzi", "bg/Obj_chuang"); }
};
REGISTER_COMPONENT(GameLevel1187);

}  // namespace Tolvan
