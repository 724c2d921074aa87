#include "levels/families/DecisiveDragLevel.h"

namespace Tolvan {

// The parrot thinks it is still night: its cage is covered. Any drag of the cloth uncovers it.
class GameLevel1149 final : public DecisiveDragLevel {
 public:
  GameLevel1149() : DecisiveDragLevel("Items", Box{-427, 392, 55, 708}) {}

 private:
  void WireDecider() override {
    DecideByDrop(Require("bg/Obj_cloth"), [](const Node&) { return true; });
  }

  void Decide() override {
    if (!Win()) return;
    Tweens::Fade(Require<Image>("bg/Obj_cloth"), 0, 0.5f);
    Utils::PlayAudio("Level1149/tweet");
    CompleteAfter(1);
  }
};
REGISTER_COMPONENT(GameLevel1149);

}  // namespace Tolvan
