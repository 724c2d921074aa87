#include "core/flow/BaseGameMode.h"

namespace Tolvan {

// A level without rules: only the countdown runs.
class GameLevel5001 final : public BaseGameMode {};
REGISTER_COMPONENT(GameLevel5001);

}  // namespace Tolvan
