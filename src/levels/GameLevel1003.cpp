/*
 * Takes a number from a picker and judges it when the OK button is pressed. The check first copies
 * the number onto the blackboard, then goes to the right or the wrong ending.
 */
#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"
#include "mechanics/NumberPicker.h"

namespace Tolvan {

// Sums of fruit on a blackboard; the last line has one cherry where the line before had a pair.
class GameLevel1003 final : public BaseGameMode {
  static constexpr int kAnswer = 4;

  void InitEvent() override {
    number.Wire(Require<AButton>("Items/BtnA"), Require<AButton>("Items/BtnB"),
                Require<Label>("Items/Number/NumberLabel"), {.max = 9});
    resultNumberLabel = Require<Label>("Items/Item3/ResultNumber/NumberLabel");
    Require<AButton>("Items/BtnOK").onClick.Add(this, &GameLevel1003::OnCheck);
  }

  void OnCheck() {
    resultNumberLabel->SetText(std::to_string(number.Value()));
    number.Value() == kAnswer ? OnCorrect() : OnWrong();
  }

  void OnCorrect() override {
    // The button stays wired, so the ending depends on what Win returns.
    if (!Win()) return;
    Require<ClipAnimation>().Play();
    ShowRightAndCompleteAt(Below(resultNumberLabel->GetNode(), 0.5f));
  }

  void OnWrong() override {
    // The question mark comes back through the callback, since setting it here would at once
    // overwrite the number that OnCheck has just written.
    ShowWrongAt(Require("pos"), {.then = {this, [this] { resultNumberLabel->SetText("?"); }}});
  }

  NumberPicker number;
  Ref<Label> resultNumberLabel;
};
REGISTER_COMPONENT(GameLevel1003);

}  // namespace Tolvan
