/*
 * Wins on a tap on the item named Correct and answers other taps with the wrong mark, adding the
 * finger hint once hp is 3 or less.
 */
#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// Everyone on the branch is upright, which for the bat is the wrong way up.
class GameLevel1001 final : public BaseGameMode {
  static constexpr int kHpForHint = 3;

  void InitEvent() override {
    itemLsit = WireButtons(Require("Items"), {this, &GameLevel1001::OnClickThis});
    fingerObj = Require("Finger");
    fingerObj->SetActive(false);
  }

  void OnClickThis(Node& item) {
    if (item.name == "Correct") {
      if (Win()) RunRoutine(Success());
      return;
    }
    ShowWrongAt(Below(item));
    if (data->hp <= kHpForHint) fingerObj->SetActive(true);
  }

  Routine Success() {
    for (const auto& button : itemLsit) Tweens::Rotate(button->GetNode(), 0, 0.5f);
    // Correct gets its own angle after the loop, which sends the wired buttons to 0.
    Tweens::Rotate(Require("Items/Correct"), -162, 0.5f);
    fingerObj->SetActive(false);
    Require<ClipAnimation>().Play();
    // One second outlasts the half-second turns, so the items have stopped before the level
    // completes.
    co_await Seconds(1);
    ShowRightAndComplete();
  }

  std::vector<Ref<AButton>> itemLsit;
  Ref<Node> fingerObj;
};
REGISTER_COMPONENT(GameLevel1001);

}  // namespace Tolvan
