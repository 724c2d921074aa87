#include <limits>

#include "levels/Level.h"
#include "mechanics/NumberPicker.h"

namespace Tolvan {

// A kite has four triangles at first sight, and four more that are made of two.
class GameLevel1019 final : public BaseGameMode {
  static constexpr int kAnswer = 8;

  void InitEvent() override {
    number.Wire(Require<AButton>("jianBtn"), Require<AButton>("addBtn"), Require<Label>("countBg/count"),
                {.max = std::numeric_limits<int>::max()});
    Require<AButton>("okBtn").SetClickCallback(this, &GameLevel1019::ClickOk);
  }

  void ClickOk() {
    if (number.Value() != kAnswer) return ShowWrongAt(Require("countBg/count"));
    if (Win()) RunRoutine(Success());
  }

  // A glimpse of the tick, then the proof, one triangle at a time.
  Routine Success() {
    rightItem->GetNode().SetActive(true);
    co_await Seconds(0.5f);
    rightItem->GetNode().SetActive(false);
    co_await Seconds(0.5f);
    for (int n = 1; n <= kAnswer; ++n) {
      const Ref triangle = Require(fmt::format("Items/Item{}", n));
      triangle->SetActive(true);
      Require<Label>("Count").SetText(std::to_string(n));
      co_await Seconds(0.5f);
      triangle->SetActive(false);
    }
    CompleteAfter(0.5f);
  }

  NumberPicker number;
};
REGISTER_COMPONENT(GameLevel1019);

}  // namespace Tolvan
