#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// Dust the old portraits: the duke is taking a selfie.
class GameLevel1058 final : public TemplateBoundLevel {};
REGISTER_COMPONENT(GameLevel1058);

}  // namespace Tolvan
