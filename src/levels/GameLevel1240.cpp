#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// The cow sees nothing and hears cheeping. One cut across her fringe uncovers a nest.
class GameLevel1240 final : public DrawLineLevel {
  void OnStrokePassed() override {
    FinishDrawing(2);
    CallLater(&GameLevel1240::PlayAni, 0.5f);
  }

  void PlayAni() {
    Require("Obj_role1").SetActive(false);
    Require("toufa").SetActive(false);
    Swap("Obj_biaoqing1", "Obj_biaoqing2").Require<SkeletonView>().Play("animation");
  }
};
REGISTER_COMPONENT(GameLevel1240);

}  // namespace Tolvan
