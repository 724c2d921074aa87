#include "scenes/Story.h"

namespace Tolvan {

// The inn's corridor at night: a plain search.
class SceneTwo1034 final : public SceneObjectBase {};

REGISTER_COMPONENT(SceneTwo1034);

}  // namespace Tolvan
