#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// A banana, a croissant and a reflection. The real moon is behind the cloud above that reflection.
class GameLevel1052 final : public TemplateBoundLevel {};
REGISTER_COMPONENT(GameLevel1052);

}  // namespace Tolvan
