#include "levels/families/DecisiveDragLevel.h"

namespace Tolvan {

// Gifts and cake don't cheer him up: turn his frown upside down with a swipe.
class GameLevel1145 final : public DecisiveDragLevel {
 public:
  GameLevel1145() : DecisiveDragLevel("Items", std::nullopt) {}

 private:
  void WireDecider() override {
    Obj_shu = Require("Items/Obj_shu");
    DecideBySwipeUp(Require("bg/Obj_quxian1"), 5);
  }

  void Decide() override {
    if (!Win()) return;
    Require("bg/Obj_quxian1").SetActive(false);
    Require("bg/Obj_quxian2").SetActive(true);
    Require("bg/Obj_role2").SetActive(true);
    Require("Items/Obj_role1").SetActive(false);
    Utils::PlayAudio("Level1145/boing");
    CompleteAfter(1);
  }

  Ref<Node> Obj_shu;
};
REGISTER_COMPONENT(GameLevel1145);

}  // namespace Tolvan
