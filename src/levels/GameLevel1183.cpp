#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// A climber cheers on the summit. Without the fog it is a boulder at the mountain's foot.
class GameLevel1183 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonYuJia"});
    RubWithEraser({.brushSize = 40, .rate = 50});
  }
};
REGISTER_COMPONENT(GameLevel1183);

}  // namespace Tolvan
