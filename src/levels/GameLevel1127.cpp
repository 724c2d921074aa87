#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Spring turns the tadpole, the caterpillar and the grey chick into grown-ups, and the snowman into a puddle.
class GameLevel1127 final : public PairsLevel {
 public:
  GameLevel1127() : PairsLevel({.atlasPath = "Atlas/Level/Level1127.spriteatlasv2", .singleTouch = true}) {}
};
REGISTER_COMPONENT(GameLevel1127);

}  // namespace Tolvan
