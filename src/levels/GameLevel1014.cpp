#include "levels/Level.h"

namespace Tolvan {

// There is no bone on the table, except the one inside the roast.
class GameLevel1014 final : public BaseGameMode {
  void InitEvent() override {
    WireButtons(Require("Items"), {this, &GameLevel1014::OnClickThis});
    Require("Items/rou").Add<DragItemToPosition>().onEndDragCB = {this, &GameLevel1014::SettleMeat};
  }

  // Let go above the table, the meat drops back onto it rather than hang in the air before the fence.
  void SettleMeat() {
    Node& meat = Require("Items/rou");
    constexpr float kHighestOnTable = 190;
    if (meat.LocalPosition().y > kHighestOnTable)
      Tweens::LocalMoveY(meat, kHighestOnTable, 0.35f).Ease(Ease::OutBounce);
  }

  void OnClickThis(Node& item) {
    if (item.name == "rou") return;
    if (item.name != "gutou") return ShowWrongAt(Below(item));
    if (!Win()) return;
    // The bone leaves the meat whichever end of it was tapped.
    Require("Items/gutou").SetActive(false);
    Require("Items/rou/gutou").SetActive(false);
    Require("red").SetActive(true);
    Require<SkeletonView>("Dog").Play("overjoyed", true);
    Utils::PlayAudio("Level1014/woof");
    CompleteAfter(0.5f);
  }
};
REGISTER_COMPONENT(GameLevel1014);

}  // namespace Tolvan
