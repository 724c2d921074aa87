#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// The table is a leg short. The one that it gets wears a sock, and likes to kick.
class GameLevel1234 final : public DrawLineLevel {
  void OnStrokePassed() override {
    FinishDrawing(2);
    Require("Obj_role/Obj_tui").SetActive(true);
    CallLater(&GameLevel1234::PlayAni, 0.3f);
  }

  void PlayAni() { Swap("Obj_role", "SkeletonRole").Require<SkeletonView>().Play("animation"); }
};
REGISTER_COMPONENT(GameLevel1234);

}  // namespace Tolvan
