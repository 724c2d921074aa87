#include "engine/animation/ClipAnimation.h"
#include "engine/ui/Graphic.h"
#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// Count the guests hiding for a surprise party: one behind the curtain, one in the present and one behind the balloons.
// Tapping three different ones wins, and so does setting the counter to 3. The one behind the balloons can be tapped
// once they have been let go.
class GameLevel1107 final : public BaseGameMode {
  static constexpr int kAll = 3;
  static constexpr int kMaxCount = 10;

  void InitEvent() override {
    Btn_qiqiu = Require<AButton>("bg/Btn_qiqiu");
    Btn_qiqiu->SetClickCallback(this, &GameLevel1107::ClickBtn_qiqiu);
    Obj_qiqiu = Require("bg/Obj_qiqiu");
    Obj_tarPos = Require("bg/Obj_tarPos");
    ItemRoot = Require("Items");
    swipe = Obj_qiqiu->Add<DragItemY1>();
    swipe->distance = 20;
    swipe->onEndDragCB = {this, &GameLevel1107::OnBalloonReleased};
    swipe->pointerDownCB = {this, &GameLevel1107::TugBalloons};
    items = WireButtons(*ItemRoot, {this, &GameLevel1107::ClickItem});
    Btn_jian = Require<AButton>("Btn_jian");
    Btn_jian->SetClickCallback(this, [this] { SetCount(count == 0 ? kMaxCount : count - 1); });
    Btn_add = Require<AButton>("Btn_add");
    Btn_add->SetClickCallback(this, [this] { SetCount(count == kMaxCount ? 0 : count + 1); });
    Btn_ok = Require<AButton>("Btn_ok");
    Btn_ok->SetClickCallback(this, &GameLevel1107::ClickBtn_ok);
    Txt_count = Require<Label>("countBg/Txt_count");
  }

  void ClickItem(Node& node) {
    Count(node);
    if (node.name == "keji") {
      if (node.Child(0).IsActive()) Utils::PlayAudio("Level1107/pop");
      node.Child(0).SetActive(false);
      node.Child(1).SetActive(true);
      return ShowIndex(node.Child(1).Child(1));
    }
    node.Child(0).SetActive(true);
    ShowIndex(node.Child(1));
  }

  void ClickBtn_qiqiu() {
    Node& chick = Btn_qiqiu->GetNode();
    Count(chick);
    chick.Child(0).SetActive(true);
    ShowIndex(chick.Child(1));
  }

  void Count(Node& node) {
    Utils::PlayAudio("Level1107/giggle");
    if (std::ranges::find(ObjList, &node, [](const Ref<Node>& seen) { return seen.Get(); }) != ObjList.end()) return;
    ++index;
    ObjList.emplace_back(node);
  }

  void ShowIndex(Node& label) {
    label.Require<Label>().SetText(std::to_string(index));
    if (index >= kAll) Won();
  }

  void Won() {
    if (!Win()) return;
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1107/horn");
    CompleteAfter(1);
  }

  // A touch makes the hidden guest giggle and the balloons tug upward, the way they would go if let go.
  void TugBalloons() {
    if (flown) return;
    Utils::PlayAudio("Level1107/giggle");
    Node& bunch = Obj_qiqiu->Require("Bunch");
    Tweens::Kill(bunch);
    bunch.anchoredPosition.y = 0;
    Tweens::AnchoredMoveY(bunch, 18, 0.15f).Ease(Ease::OutQuad).Loops(2, LoopType::Yoyo);
  }

  // Only a brisk swipe upward lets the balloons go; with them gone, whoever hid behind them can be tapped.
  void OnBalloonReleased() {
    if (swipe->dataValue.y <= 0 || flown) return;
    flown = true;
    Utils::PlayAudio("Level1107/whoosh");
    Tweens::Move(*Obj_qiqiu, Obj_tarPos->Position(), 0.5f);
    for (Node* child : Obj_qiqiu->Children())
      if (auto* image = child->Get<Image>())
        Tweens::Fade(*image, 0, 0.5f).OnComplete({this, [this] { Btn_qiqiu->SetEnabled(true); }});
  }

  void SetCount(int value) {
    count = value;
    Txt_count->SetText(std::to_string(count));
  }

  void ClickBtn_ok() {
    if (count != kAll) return ShowWrong();
    Won();
  }

  Ref<AButton> Btn_qiqiu;
  Ref<Node> Obj_qiqiu, Obj_tarPos, ItemRoot;
  Ref<DragItemY1> swipe;
  std::vector<Ref<AButton>> items;
  Ref<AButton> Btn_jian, Btn_add, Btn_ok;
  Ref<Label> Txt_count;
  int count = 0;
  int index = 0;
  std::vector<Ref<Node>> ObjList;
  bool flown = false;
};
REGISTER_COMPONENT(GameLevel1107);

}  // namespace Tolvan
