#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The muddy dog that the boy brought home from the walk is a pig.
class GameLevel1230 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"bg/SkeletonXiaoHai"});
    RubWithEraser({.brushSize = 60, .rate = 60});
  }
};
REGISTER_COMPONENT(GameLevel1230);

}  // namespace Tolvan
