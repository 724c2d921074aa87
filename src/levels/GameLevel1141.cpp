#include "levels/families/DecisiveDragLevel.h"

namespace Tolvan {

// A leaning tower. Ropes, bricks and balloons do nothing; a brisk push to the right sets it straight.
class GameLevel1141 final : public DecisiveDragLevel {
 public:
  GameLevel1141() : DecisiveDragLevel("items", Box{-187, 197, 188, 607}) {}

 private:
  void WireDecider() override { DecideBySwipeRight(Require("Obj_tower"), 15); }

  void Decide() override {
    Require("Obj_tower").SetActive(false);
    Require("Obj_tower1").SetActive(true);
    Utils::PlayAudio("Level1141/creak");
    if (Win()) CompleteAfter(1);
  }
};
REGISTER_COMPONENT(GameLevel1141);

}  // namespace Tolvan
