#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// No ducks in the bakery. The gentleman behind the newspaper is three of them.
class GameLevel1186 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonRole", "SkeletonBz"});
    RubWithEraser({.brushSize = 40, .rate = 50});
  }

  void OnRubStart() override { Swap("SkeletonBz", "Obj_bz"); }
};
REGISTER_COMPONENT(GameLevel1186);

}  // namespace Tolvan
