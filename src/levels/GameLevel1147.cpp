/*
 * The level is decided by where the glasses are dropped. WireDecider hands the base class the node
 * to drag and the area test for it, while Decide holds the winning sequence: worn glasses replace
 * the loose ones, two images cross-fade, and the figures are swapped when the fade ends.
 */
#include "levels/families/DecisiveDragLevel.h"

namespace Tolvan {

// Grandpa's lost glasses sit on top of his head. Pulled down onto his eyes, the blurry paper comes clear.
class GameLevel1147 final : public DecisiveDragLevel {
 public:
  GameLevel1147() : DecisiveDragLevel("Items", Box{-416, 355, 53, 690}) {}

 private:
  void WireDecider() override {
    Node& glasses = Require("bg/Obj_role2/Obj_yanjing");
    DecideByDrop(glasses, [](const Node& node) { return DragItem::IsInArea(node, -75, 80, 91, 243); });
    Log::Debug("{} drags the glasses", glasses.Describe());
  }

  void Decide() override {
    if (!Win()) return;
    Require("bg/Obj_role2/Obj_yanjing").SetActive(false);
    Require("bg/Obj_jing").SetActive(true);
    Utils::PlayAudio("Level1147/aha");
    Tweens::Fade(Require<Image>("bg/Obj_role3"), 0, 1);
    // Both fades last one second. The swap hangs on the end of this one, so Obj_role2 stays until
    // the new image is fully shown, and completion is asked for with a further second's delay.
    Tweens::Fade(Require<Image>("bg/Obj_role4"), 1, 1).OnComplete({this, [this] {
                                                                     Require("bg/Obj_role1").SetActive(true);
                                                                     Require("bg/Obj_role2").SetActive(false);
                                                                     CompleteAfter(1);
                                                                   }});
  }
};
REGISTER_COMPONENT(GameLevel1147);

}  // namespace Tolvan
