#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// The longer the wait for the bus, the more snow on the head. The snowman is first in the queue.
class GameLevel1039 final : public TemplateBoundClickLevel {};
REGISTER_COMPONENT(GameLevel1039);

}  // namespace Tolvan
