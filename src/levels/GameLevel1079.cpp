/*
 * One flag splits the level in two: until the lamp button is pressed, a tap on any item is
 * answered with a wrong mark, and afterwards the first tap that Win() accepts ends the level. The
 * press also changes the look of the scene and of each item.
 */
#include "levels/Level.h"

namespace Tolvan {

// Which tub is chocolate? Nobody can read the labels in the dark. With the light on, any tub will do: they all are.
class GameLevel1079 final : public BaseGameMode {
  void InitEvent() override {
    Obj_scene2 = Require("Obj_scene2");
    BtnDeng = Require<AButton>("BtnDeng");
    BtnDeng->SetClickCallback(this, &GameLevel1079::ClickBtnDeng);
    Obj_Liang = Require("BtnDeng/Obj_Liang");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, &GameLevel1079::ShowError});
  }

  void ClickBtnDeng() {
    isClick = true;
    BtnDeng->SetEnabled(false);
    Obj_scene2->SetActive(true);
    Obj_Liang->SetActive(false);
    Utils::PlayAudio("Level1079/click");
    for (const Ref<AButton>& item : items) {
      Node& node = item->GetNode();
      // Children 0 and 2 are an item's look before the press, 1 and 3 its look after; child 3 must
      // carry a SkeletonView.
      node.Child(0).SetActive(false);
      node.Child(2).SetActive(false);
      node.Child(1).SetActive(true);
      node.Child(3).SetActive(true);
      node.Child(3).Require<SkeletonView>().Play("animation", true);
    }
  }

  void ShowError(Node& item) {
    if (!isClick) return ShowWrongAt(RightOf(item, 0.7f));
    // A refused Win() ends the tap here, with no sound and no Success routine.
    if (!Win()) return;
    Utils::PlayAudio("Level1079/yum");
    RunRoutine(Success(item));
  }

  Routine Success(Ref<Node> item) {
    rightItem->GetNode().SetPosition(RightOf(*item, 0.7f));
    co_await Seconds(0.5f);
    ShowRightAndComplete();
  }

  Ref<AButton> BtnDeng;
  Ref<Node> Obj_Liang, Obj_scene2, ItemRoot;
  std::vector<Ref<AButton>> items;
  bool isClick = false;
};
REGISTER_COMPONENT(GameLevel1079);

}  // namespace Tolvan
