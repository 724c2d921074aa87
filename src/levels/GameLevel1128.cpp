#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Four red and white things as a gull sees them. From up there, each is a target.
class GameLevel1128 final : public PairsLevel {
 public:
  GameLevel1128() : PairsLevel({.atlasPath = "Atlas/Level/Level1128.spriteatlasv2", .singleTouch = true}) {}
};
REGISTER_COMPONENT(GameLevel1128);

}  // namespace Tolvan
