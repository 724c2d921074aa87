#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Tracks in the sand: the webbed ones are the diver's, for the duck wears boots.
class GameLevel1195 final : public PairsLevel {
 public:
  GameLevel1195() : PairsLevel({.atlasPath = "Atlas/Level/Level1195.spriteatlasv2"}) {}
};
REGISTER_COMPONENT(GameLevel1195);

}  // namespace Tolvan
