#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Tracks in the sand: the webbed ones are the diver's, for the duck wears boots.
class GameLevel1195 final : public PairsLevel {
 public:
  GameLevel1195()
      : PairsLevel({.atlasPath = "Atlas/Level/Level1195.spriteatlasv2",
                    .prefix = "1195_picture_0",
                    .leftList = {1, 3, 5},
                    .rightList = {2, 4, 6},
                    .successDic = {{1, 2}, {3, 4}, {5, 6}}}) {}
};
REGISTER_COMPONENT(GameLevel1195);

}  // namespace Tolvan
