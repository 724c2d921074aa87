#include "levels/Level.h"
#include "mechanics/NumberPicker.h"

namespace Tolvan {

// How many eggs? Two lie beside the nest, three more under the hen: move her to see them all.
class GameLevel1075 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("Items");
    itemList = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : itemList) item->GetNode().Add<DragItemToPosition>();
    Require<AButton>("Items/Hen").SetClickCallback(this, [] { Utils::PlayAudio("Level1075/cluck"); });
    BtnOk = Require<AButton>("okBtn");
    BtnOk->SetClickCallback(this, &GameLevel1075::ClickOk);
    // Minus from 1 shows 10 and never 0; plus from 10 shows 0.
    curNum.Wire(Require<AButton>("jianBtn"), Require<AButton>("addBtn"), Require<Label>("countBg/count"),
                {.min = 1, .max = 10, .wraps = true, .start = 0});
  }

  void ClickOk() {
    if (curNum.Value() != 5) return ShowWrong();
    if (Win()) CompleteAfter(1);
  }

  Ref<Node> ItemRoot;
  std::vector<Ref<AButton>> itemList;
  Ref<AButton> BtnOk;
  NumberPicker curNum;
};
REGISTER_COMPONENT(GameLevel1075);

}  // namespace Tolvan
