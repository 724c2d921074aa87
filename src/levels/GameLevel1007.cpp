#include "levels/Level.h"

namespace Tolvan {

// Two seesaws weigh three piglets against each other: the one who is down and never up ate the pies.
class GameLevel1007 final : public BaseGameMode {
  void InitEvent() override {
    WireButtons(Require("Items"), {this, &GameLevel1007::OnClickThis});
    InitImage();
  }

  void InitImage() {
    const auto numList = Utils::RandomSortList<int>({0, 1, 2});  // Heaviest first.
    ShowOnlyChild(Require("Center/item1"), numList[0]);
    ShowOnlyChild(Require("Center/item2"), numList[1]);
    ShowOnlyChild(Require("Center/item3"), numList[2]);
    ShowOnlyChild(Require("Center/item4"), numList[1]);
    maxWeight = numList[0];
  }

  void OnClickThis(Node& piglet) {
    if (IsWon()) return;
    if (piglet.SiblingIndex() != maxWeight) {
      ShowWrongAt(Below(piglet));
      InitImage();
      return;
    }
    Win();
    piglet.Require<SkeletonView>().Play("burp");
    Utils::PlayAudio("Level1007/burp");
    ShowRightAndCompleteAt(Below(piglet));
  }

  int maxWeight = 0;
};
REGISTER_COMPONENT(GameLevel1007);

}  // namespace Tolvan
