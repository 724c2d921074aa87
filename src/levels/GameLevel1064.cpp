#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// The biggest animal in the picture is the dot on the horizon: the far-off whale, not the elephant or the butterfly
// that is close enough to look huge.
class GameLevel1064 final : public TemplateBoundLevel {};
REGISTER_COMPONENT(GameLevel1064);

}  // namespace Tolvan
