#include "levels/Level.h"

namespace Tolvan {

// The magician's cards run 2, 4, 6, but there is no pattern: slide the question mark off the last one and look.
class GameLevel1043 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Operation("OnClickThis", &GameLevel1043::OnClickThis);
  }

 private:
  static constexpr int kAnswer = 5;
  static constexpr int kHighestCard = 13;

  void InitEvent() override {
    Txt_Count = Require<Label>("countBg/count");
    Require("bg/wenhao").Add<DragItemToPosition>();
    Require<AButton>("addBtn").SetClickCallback(this, &GameLevel1043::ClickAdd);
    Require<AButton>("jianBtn").SetClickCallback(this, &GameLevel1043::ClickDis);
    Require<AButton>("okBtn").SetClickCallback(this, &GameLevel1043::ClickOk);
  }

  void ClickAdd() { SetCount(count == kHighestCard ? 1 : count + 1); }
  void ClickDis() { SetCount(count == 1 ? kHighestCard : count - 1); }

  void SetCount(int value) {
    count = value;
    Txt_Count->SetText(std::to_string(count));
  }

  void ClickOk() {
    if (count != kAnswer) return ShowWrong();
    if (!Win()) return;
    Require<SkeletonView>("bg").Play("reveal");
    CallLater([this] { ShowRightAndCompleteAt(Require("addBtn")); }, 1);
  }

  void OnClickThis(Node& node) { ShowWrongAt(node); }

  Ref<Label> Txt_Count;
  int count = 1;
};
REGISTER_COMPONENT(GameLevel1043);

}  // namespace Tolvan
