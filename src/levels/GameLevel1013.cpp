#include "levels/Level.h"

namespace Tolvan {

// The juice bar is out of straws. Behind one of the menus sits an elephant, who brought his own.
class GameLevel1013 final : public BaseGameMode {
  void InitEvent() override { WireButtons(Require("Items"), {this, &GameLevel1013::OnClickThis}); }

  void OnClickThis(Node& guest) {
    if (guest.name != "daxiang") return ShowWrongAt(Below(guest));
    if (!Win()) return;
    guest.Require<SkeletonView>().Play("drink");
    Utils::PlayAudio("Level1013/slurp");
    rightItem->GetNode().SetPosition(Below(guest));
    CompleteAfter(0.5f);
  }
};
REGISTER_COMPONENT(GameLevel1013);

}  // namespace Tolvan
