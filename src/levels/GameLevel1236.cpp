#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// The bear's bicycle lacks a wheel. A ring drawn outside a bakery is a doughnut, and he takes a bite.
class GameLevel1236 final : public DrawLineLevel {
  void OnStrokePassed() override {
    FinishDrawing(2);
    CallLater(&GameLevel1236::PlayAni, 0.5f);
  }

  void PlayAni() {
    Require("Obj_role/Obj_erduo").SetActive(true);
    CallLater(&GameLevel1236::ChangeState, 0.3f);
  }

  void ChangeState() { Swap("Obj_role", "SkeletonRole").Require<SkeletonView>().Play("animation", true); }
};
REGISTER_COMPONENT(GameLevel1236);

}  // namespace Tolvan
