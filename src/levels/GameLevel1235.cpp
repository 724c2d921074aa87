#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// The elephant wants to skip: draw the rope from child to child, round him and not through him.
class GameLevel1235 final : public DrawLineLevel {
  void OnStrokePassed() override {
    FinishDrawing(2);
    CallLater(&GameLevel1235::PlayAni, 0.5f);
  }

  void PlayAni() { Swap("Obj_role", "SkeletonWu").Require<SkeletonView>().Play("animation", true); }
};
REGISTER_COMPONENT(GameLevel1235);

}  // namespace Tolvan
