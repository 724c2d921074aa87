#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// The ball is under none of the cups: the clown is wearing it as his nose.
class GameLevel1048 final : public TemplateBoundClickLevel {};
REGISTER_COMPONENT(GameLevel1048);

}  // namespace Tolvan
