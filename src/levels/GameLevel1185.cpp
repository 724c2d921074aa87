#include "levels/families/RubbingLevel.h"

namespace Tolvan {

// The star only moves her lips: the voice is a frog's, behind the curtain.
class GameLevel1185 final : public RubbingLevel {
  void InitEvent() override {
    Idle({"SkeletonLianzi", "SkeletonRole"});
    RubWithEraser({.brushSize = 25, .rate = 60});
  }

  void OnRubStart() override { Swap("SkeletonLianzi", "Obj_chuang"); }
  void OnRubEnd() override { Require<SkeletonView>("SkeletonRole").Play("animation2"); }
};
REGISTER_COMPONENT(GameLevel1185);

}  // namespace Tolvan
