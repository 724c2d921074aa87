#include "levels/Level.h"

namespace Tolvan {

// There is no bone on the table, except the one inside the roast.
class GameLevel1014 final : public BaseGameMode {
  void InitEvent() override {
    WireButtons(Require("Items"), {this, &GameLevel1014::OnClickThis});
    Require("Items/rou").Add<DragItemToPosition>();
  }

  void OnClickThis(Node& item) {
    if (item.name == "rou") return;
    if (item.name != "gutou") return ShowWrongAt(Below(item));
    if (!Win()) return;
    item.SetActive(false);
    Require("red").SetActive(true);
    Require<SkeletonView>("Dog").Play("overjoyed", true);
    Utils::PlayAudio("Level1014/woof");
    CompleteAfter(0.5f);
  }
};
REGISTER_COMPONENT(GameLevel1014);

}  // namespace Tolvan
