#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"
#include "mechanics/NumberPicker.h"

namespace Tolvan {

// How many kittens sleep in the yarn basket? Two faces show, and the striped tail by them belongs to a third.
class GameLevel1123 final : public BaseGameMode {
  static constexpr int kAnswer = 3;

  void InitEvent() override {
    // Minus from 1 shows 10 and never 0; plus from 10 shows 0.
    curNum.Wire(Require<AButton>("jianBtn"), Require<AButton>("addBtn"), Require<Label>("countBg/count"),
                {.min = 1, .max = 10, .wraps = true, .start = 0});
    Require<AButton>("okBtn").SetClickCallback(this, &GameLevel1123::ClickokBtn);
  }

  void ClickokBtn() {
    if (curNum.Value() != kAnswer) return ShowWrong();
    if (!Win()) return;
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1123/mew");
    CompleteAfter(0.5f);
  }

  NumberPicker curNum;
};
REGISTER_COMPONENT(GameLevel1123);

}  // namespace Tolvan
