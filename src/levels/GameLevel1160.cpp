#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// The kite has lost its string. Draw a new one, and the kite flies the girl.
class GameLevel1160 final : public DrawLineLevel {
  void OnStrokePassed() override {
    FinishDrawing(2);
    CallLater(&GameLevel1160::PlayAni, 0.2f);
  }

  void PlayAni() {
    Require("Obj_xuegao").SetActive(true);
    Swap("Obj_role1", "Obj_role2");
  }
};
REGISTER_COMPONENT(GameLevel1160);

}  // namespace Tolvan
