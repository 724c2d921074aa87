#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// 1 + 2 = 8, until the left half of the 8 is wiped off the board.
class GameLevel1184 final : public RubbingLevel {
  void InitEvent() override { RubWithEraser({.brushSize = 40, .rate = 50}); }
};
REGISTER_COMPONENT(GameLevel1184);

}  // namespace Tolvan
