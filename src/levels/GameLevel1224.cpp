#include "levels/families/FinderLevel.h"

namespace Tolvan {

// The moon grows thinner every night. Held steady on its hollow, the telescope shows the mouse who is eating it.
class GameLevel1224 final : public GadgetLevel {
  static constexpr float kHold = 0.5f;

  void InitEvent() override {
    Obj_finder = Require("Obj_finder");
    Mount(*Obj_finder, Require("bg/Obj_mask"), {this, &GameLevel1224::Aim});
  }

  void Aim() {
    isStart = DragItem::IsInArea(*Obj_finder, -9, 61, 7, 41);
    if (!isStart) time.Reset();
  }

  void OnUpdate() override {
    if (!isStart) return;
    time.Tick();
    if (time.HasReached(kHold)) Solve(0.5f);
  }

  Ref<Node> Obj_finder;
  // The mouse is in the middle of the lens, and has been for `time`; it has to stay there for kHold.
  bool isStart = false;
  FrameClock time;
};
REGISTER_COMPONENT(GameLevel1224);

}  // namespace Tolvan
