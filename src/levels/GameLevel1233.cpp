#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The strongman's weight is a bunch of balloons, and his pole is their string.
class GameLevel1233 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonRole"});
    RubWithEraser({.brushSize = 25, .rate = 60});
  }
};
REGISTER_COMPONENT(GameLevel1233);

}  // namespace Tolvan
