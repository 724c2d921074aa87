#include "levels/families/DrawLineLevel.h"

namespace Tolvan {

// Draw the postman a bridge over the boat. It turns out to be the back of the lake monster.
class GameLevel1161 final : public DrawLineLevel {
  void InitEvent() override {
    DrawLineLevel::InitEvent();
    BlinkTipLine();
  }

  void OnStrokePassed() override {
    FinishDrawing(2);
    CallLater(&GameLevel1161::PlayAni, 0.2f);
  }

  void PlayAni() { Swap("Obj_role1", "Obj_role2"); }
};
REGISTER_COMPONENT(GameLevel1161);

}  // namespace Tolvan
