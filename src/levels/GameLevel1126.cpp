#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Four tasters, four faces: the chilli, the lemon, the shaved ice and the onion each leave their mark.
class GameLevel1126 final : public PairsLevel {
 public:
  GameLevel1126() : PairsLevel({.atlasPath = "Atlas/Level/Level1126.spriteatlasv2", .singleTouch = true}) {}
};
REGISTER_COMPONENT(GameLevel1126);

}  // namespace Tolvan
