#include "levels/Level.h"
#include "mechanics/NumberPicker.h"

namespace Tolvan {

// Ten hedgehogs live in the cactus shop, counting those that sit in pots and hold very still.
class GameLevel1016 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Operation("OnClickThis", &GameLevel1016::OnClickThis);
  }

 private:
  static constexpr int kAnswer = 10;
  static constexpr float kLineUpSeconds = 0.8f;

  void InitEvent() override {
    // The number wraps both ways, and on the way down it skips 0.
    number.Wire(Require<AButton>("jianBtn"), Require<AButton>("addBtn"), Require<Label>("countBg/count"),
                {.min = 1, .max = kAnswer, .wraps = true});
    Require<AButton>("okBtn").SetClickCallback(this, &GameLevel1016::ClickOk);
  }

  void OnClickThis(Node& thing) { ShowWrongAt(thing); }

  void ClickOk() {
    if (number.Value() != kAnswer) return OnClickThis(Require("countBg/count"));
    if (!Win()) return;
    PlayAnimation();
    CompleteAfter(5);
  }

  // They all line up to be counted.
  void PlayAnimation() {
    const Node& targetPos = Require("Targetpos");
    for (Node* item : Require("Items").Children())
      Tweens::LocalMove(*item, targetPos.Child(item->SiblingIndex()).LocalPosition(), kLineUpSeconds);
    RunRoutine(PlayCount());
  }

  Routine PlayCount() {
    co_await Seconds(kLineUpSeconds);
    const Ref counts = Require("counts");
    counts->SetActive(true);
    for (int i = 0; i < kAnswer; ++i) {
      co_await Seconds(0.3f);
      counts->Child(i).SetActive(true);
    }
  }

  NumberPicker number;
};
REGISTER_COMPONENT(GameLevel1016);

}  // namespace Tolvan
