#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// The children really are asleep. Put out the light, and Dad's game glows through the play tent.
class GameLevel1056 final : public TemplateBoundLevel {};
REGISTER_COMPONENT(GameLevel1056);

}  // namespace Tolvan
