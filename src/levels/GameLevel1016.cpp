#include "levels/Level.h"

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
    numText = Require<Label>("countBg/count");
    Require<AButton>("addBtn").SetClickCallback(this, &GameLevel1016::ClickAdd);
    Require<AButton>("jianBtn").SetClickCallback(this, &GameLevel1016::ClickDes);
    Require<AButton>("okBtn").SetClickCallback(this, &GameLevel1016::ClickOk);
  }

  // The number wraps both ways, and on the way down it skips 0.
  void ClickAdd() { SetNumber(curNum < kAnswer ? curNum + 1 : 0); }
  void ClickDes() { SetNumber(curNum > 1 ? curNum - 1 : kAnswer); }

  void SetNumber(int number) {
    curNum = number;
    numText->SetText(std::to_string(curNum));
  }

  void OnClickThis(Node& thing) { ShowWrongAt(thing); }

  void ClickOk() {
    if (curNum != kAnswer) return OnClickThis(numText->GetNode());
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

  Ref<Label> numText;
  int curNum = 0;
};
REGISTER_COMPONENT(GameLevel1016);

}  // namespace Tolvan
