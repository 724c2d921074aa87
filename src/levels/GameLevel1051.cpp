#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// The green rock with the key on it was a tortoise, and has walked off behind the cabbage.
class GameLevel1051 final : public TemplateBoundLevel {};
REGISTER_COMPONENT(GameLevel1051);

}  // namespace Tolvan
