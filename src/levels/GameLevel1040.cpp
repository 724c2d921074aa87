#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// The hotel seems to have two rooms 6 and no room 9: one number has lost a screw and swung round.
class GameLevel1040 final : public TemplateBoundClickLevel {};
REGISTER_COMPONENT(GameLevel1040);

}  // namespace Tolvan
