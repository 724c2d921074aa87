#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Four tasters, four faces: the chilli, the lemon, the shaved ice and the onion each leave their mark.
class GameLevel1126 final : public PairsLevel {
 public:
  GameLevel1126()
      : PairsLevel({.atlasPath = "Atlas/Level/Level1126.spriteatlasv2",
                    .prefix = "emoji",
                    .leftList = {2, 8, 6, 7},
                    .rightList = {1, 3, 4, 5},
                    .successDic = {{1, 2}, {3, 6}, {4, 8}, {5, 7}},
                    .singleTouch = true}) {}
};
REGISTER_COMPONENT(GameLevel1126);

}  // namespace Tolvan
