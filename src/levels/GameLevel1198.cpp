#include "levels/families/FinderLevel.h"

namespace Tolvan {

// The time viewer shows the park of long ago: the squirrel's acorn lies where the oak now stands.
class GameLevel1198 final : public FinderLevel {
 public:
  GameLevel1198() : FinderLevel(1, {{.size = {146, 97}}}) {}
};
REGISTER_COMPONENT(GameLevel1198);

}  // namespace Tolvan
