/*
 * A picker holds a number from 1 to 13 and the ok button compares it with the answer. The question
 * mark can be dragged, but winning does not depend on its having been moved.
 */
#include "levels/Level.h"
#include "mechanics/NumberPicker.h"

namespace Tolvan {

// The magician's cards run 2, 4, 6, but there is no pattern: slide the question mark off the last one and look.
class GameLevel1043 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    // InitEvent does not wire OnClickThis; it is reachable through the string registered here.
    info.Operation("OnClickThis", &GameLevel1043::OnClickThis);
  }

 private:
  static constexpr int kAnswer = 5;
  static constexpr int kHighestCard = 13;

  void InitEvent() override {
    Require("bg/wenhao").Add<DragItemToPosition>();
    // With wrapping on, a step up from 13 leads to 1 and a step down from 1 leads to 13.
    number.Wire(Require<AButton>("jianBtn"), Require<AButton>("addBtn"), Require<Label>("countBg/count"),
                {.min = 1, .max = kHighestCard, .wraps = true, .start = 1});
    Require<AButton>("okBtn").SetClickCallback(this, &GameLevel1043::ClickOk);
  }

  void ClickOk() {
    if (number.Value() != kAnswer) return ShowWrong();
    if (!Win()) return;
    Require<SkeletonView>("bg").Play("reveal");
    CallLater([this] { ShowRightAndCompleteAt(Require("addBtn")); }, 1);
  }

  void OnClickThis(Node& node) { ShowWrongAt(node); }

  NumberPicker number;
};
REGISTER_COMPONENT(GameLevel1043);

}  // namespace Tolvan
