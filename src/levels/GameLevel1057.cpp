#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// Move the boards: an ant is holding up the platform with all three champions on it.
class GameLevel1057 final : public TemplateBoundLevel {};
REGISTER_COMPONENT(GameLevel1057);

}  // namespace Tolvan
