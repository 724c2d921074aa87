#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The car-shaped snowdrift is a sleeping bear. The car never left the garage.
class GameLevel1188 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"bg/SkeletonRole"});
    RubWithEraser({.brushSize = 25, .rate = 50, .successDelay = 1});
  }
};
REGISTER_COMPONENT(GameLevel1188);

}  // namespace Tolvan
