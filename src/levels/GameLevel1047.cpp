#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// All three hoses are blocked, so no bucket fills. The boot under the split does.
class GameLevel1047 final : public TemplateBoundClickLevel {};
REGISTER_COMPONENT(GameLevel1047);

}  // namespace Tolvan
