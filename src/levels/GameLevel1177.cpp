#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// Nobody in the room is the ghost, and nothing is under the box: the ghost hides in its own word in the question.
class GameLevel1177 final : public BaseGameMode {
  void InitEvent() override {
    BtnTxt = Require<AButton>("title/BtnTxt");
    BtnTxt->SetClickCallback(this, &GameLevel1177::ClickBtnTxt);
    Items = Require("Items");
    TxtCount = Require<Label>("count");
    itemLsit = WireButtons(*Items, {this, &GameLevel1177::OnClickThis});
    box = Require("Items/box");
    // The box can be pushed aside, and stays there; a drag is never judged.
    dragItem = box->Add<DragItemToPosition>();
  }

  void ClickBtnTxt() {
    if (!Win()) return;
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1177/boo");
    CompleteAfter(1);
  }

  void OnClickThis(Node& node) { ShowWrongAt(node); }

  Ref<Node> Items, box;
  Ref<DragItemToPosition> dragItem;
  std::vector<Ref<AButton>> itemLsit;
  Ref<Label> TxtCount;
  Ref<AButton> BtnTxt;
};
REGISTER_COMPONENT(GameLevel1177);

}  // namespace Tolvan
