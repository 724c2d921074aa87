#include "levels/families/PairsLevel.h"

namespace Tolvan {

// Four red and white things as a gull sees them. From up there, each is a target.
class GameLevel1128 final : public PairsLevel {
 public:
  GameLevel1128()
      : PairsLevel({.atlasPath = "Atlas/Level/Level1128.spriteatlasv2",
                    .prefix = "pic",
                    .leftList = {3, 4, 6, 7},
                    .rightList = {1, 2, 5, 8},
                    .successDic = {{3, 2}, {4, 1}, {6, 8}, {7, 5}},
                    .singleTouch = true}) {}
};
REGISTER_COMPONENT(GameLevel1128);

}  // namespace Tolvan
