#include "levels/families/TemplateBoundLevel.h"

namespace Tolvan {

// Raise the blind from the mirror: the one guest without a costume has no reflection either.
class GameLevel1055 final : public TemplateBoundLevel {};
REGISTER_COMPONENT(GameLevel1055);

}  // namespace Tolvan
