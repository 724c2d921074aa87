#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// It rains on the beach because the sun has overslept behind one of the clouds.
class GameLevel1225 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonRen"});
    RubWithEraser({.brushSize = 40, .rate = 60, .successDelay = 1});
  }

  void OnRubEnd() override { Require<SkeletonView>("SkeletonRen").Play("animation2", true); }
};
REGISTER_COMPONENT(GameLevel1225);

}  // namespace Tolvan
