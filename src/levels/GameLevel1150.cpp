#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Granny's knitting: the long tube is no scarf for the giraffe, but the snake's whole jumper.
class GameLevel1150 final : public PairsLevel {
 public:
  GameLevel1150() : PairsLevel({.atlasPath = "Atlas/Level/Level1150.spriteatlasv2"}) {}
};
REGISTER_COMPONENT(GameLevel1150);

}  // namespace Tolvan
