#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// Every fin is a prank. Rub the murk away: the shark is under the rubber duck.
class GameLevel1049 final : public TemplateBoundClickLevel {};
REGISTER_COMPONENT(GameLevel1049);

}  // namespace Tolvan
