#include "scenes/Story.h"

namespace Tolvan {

// The florist's kitchen upstairs: every clue is in plain sight.
class SceneTwo1044 final : public SceneObjectBase {};

REGISTER_COMPONENT(SceneTwo1044);

}  // namespace Tolvan
