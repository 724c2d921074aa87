#include "levels/families/DecisiveDragLevel.h"

namespace Tolvan {

// A penguin too scared to dive. Fish, toys and a scarf tempt nobody; a nudge to the right does it.
class GameLevel1146 final : public DecisiveDragLevel {
 public:
  GameLevel1146() : DecisiveDragLevel("Items", Box{-421, 362, 20, 720}) {}

 private:
  void WireDecider() override { DecideBySwipeRight(Require("bg/Obj_role1"), 10); }

  void Decide() override {
    Require("bg/Obj_role1").SetActive(false);
    Require("bg/Obj_role2").SetActive(true);
    Utils::PlayAudio("Level1146/splash");
    if (Win()) CompleteAfter(1);
  }
};
REGISTER_COMPONENT(GameLevel1146);

}  // namespace Tolvan
