#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// A glum sunflower in a dark room needs the sun, not water: open the curtains by a tap or a swipe. It opens up a
// step at a time, and the cat takes the sunny spot. Anything dropped on the flower is wrong.
class GameLevel1098 final : public BaseGameMode {
  static constexpr int kStates = 5;

  void InitEvent() override {
    Obj_mao1 = Require("bg/Obj_mao1");
    preState = Require("Obj_yu").Child(0);
    Obj_chuanglian = Require("bg/Obj_chuanglian");
    BtnChuang = Obj_chuanglian->Require<AButton>();
    BtnChuang->SetClickCallback(this, &GameLevel1098::ClickChuang);
    Obj_state2 = Require("bg/Obj_state2");
    Obj_yu = Require("Obj_yu");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    auto& swipe = Obj_chuanglian->Add<DragItemLeftRight>();
    swipe.distance = 0;
    swipe.onEndDragCB = {this, &GameLevel1098::ClickChuang};
    for (const Ref<AButton>& item : items) drop.Watch(item->GetNode());
    drop.Onto(*Obj_yu, [this](Node& item) { ShowWrongAt(item); });
  }

  // A swipe may end as a tap as well; the curtain opens once.
  void ClickChuang() {
    if (isOpen) return;
    isOpen = true;
    Utils::PlayAudio("Level1098/swish");
    CallLater(&GameLevel1098::ShowState, 0.8f);
    CallRepeating(&GameLevel1098::SwitchState, 1, 0.2f);
  }

  void ShowState() {
    Obj_chuanglian->SetActive(false);
    Obj_state2->SetActive(true);
  }

  // The first step ends play.
  void SwitchState() {
    Win();
    ++curState;
    if (curState < kStates) {
      preState->SetActive(false);
      preState = Obj_yu->Child(curState);
      preState->SetActive(true);
      if (curState == kStates - 1) Utils::PlayAudio("Level1098/bloom");
      return;
    }
    CancelCalls(&GameLevel1098::SwitchState);
    if (ItemRoot->ChildCount() > 0)
      Tweens::LocalMoveX(ItemRoot->Child(0), 15, 0.3f).OnComplete({this, &GameLevel1098::CatInTheSun});
    CompleteAfter(1);
  }

  void CatInTheSun() {
    ItemRoot->Child(0).SetActive(false);
    Obj_mao1->SetActive(true);
    Obj_yu->SetActive(false);
    Utils::PlayAudio("Level1098/purr");
  }

  Ref<Node> Obj_chuanglian, Obj_state2, Obj_yu, ItemRoot, preState, Obj_mao1;
  Ref<AButton> BtnChuang;
  std::vector<Ref<AButton>> items;
  int curState = 0;
  bool isOpen = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1098);

}  // namespace Tolvan
