#include "scenes/Story.h"

namespace Tolvan {

// The inn's entrance hall: a plain search.
class SceneOne1034 final : public SceneObjectBase {};

REGISTER_COMPONENT(SceneOne1034);

}  // namespace Tolvan
