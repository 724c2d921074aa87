#include "scenes/Story.h"

namespace Tolvan {

// The florist's shop below the flat: every clue is in plain sight.
class SceneOne1044 final : public SceneObjectBase {};

REGISTER_COMPONENT(SceneOne1044);

}  // namespace Tolvan
