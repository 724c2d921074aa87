#include "levels/Level.h"

namespace Tolvan {

// She is just too heavy for the pony, and so is her winter coat. Diet, exercise and bribes are all wrong.
class GameLevel1005 final : public BaseGameMode {
  void InitEvent() override {
    for (auto path : {"Items/AppleItem", "Items/MoneyItem", "Items/BarbellItem"}) drop.Watch(Require(path));
    drop.Onto(Require("Items/Girl"), [this](Node& item) { ShowWrongAt(item); });
    clothObj = Require("Items/Cloth");
    clothObj->Add<DragItemToPosition>().SetOnEndDragListener({this, &GameLevel1005::OnCorrect});
  }

  // The coat is off, wherever it was dropped.
  void OnCorrect() override {
    if (!Win()) return;
    clothObj->Require<DragItemToPosition>().SetEnabled(false);
    Tweens::Fade(clothObj->Require<Image>(), 0, 1);
    Require("Items/Girl/Face1").SetActive(false);
    Require("Items/Girl/Face2").SetActive(true);
    Require<SkeletonView>("Pony").Play("glad", true);
    Utils::DoTextNumberRoll(51.2f, 49.8f, "KG", 1, Require<Label>("Items/TextItem/CountLabel"));
    ShowRightAndCompleteAt(Require("pos"), 2);
  }

  Ref<Node> clothObj;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1005);

}  // namespace Tolvan
