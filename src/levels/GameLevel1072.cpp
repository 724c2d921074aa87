/*
 * curState picks which of the four pictures in states is shown, and both a press and a full second
 * of holding raise it by one before SwitchState swaps the pictures. Reaching 3 claims the win,
 * after which a timer brings up the fifth picture and completes the level. Items dropped on the
 * background only earn a wrong mark.
 */
#include "levels/Level.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// A crying baby wants no toy, only to be held: press and keep pressing, and it calms down a step each second.
class GameLevel1072 final : public BaseGameMode {
  void InitEvent() override {
    Obj_bg = Require("Obj_bg");
    ClickArea = Require("Obj_bg/ClickArea");
    for (int i = 0; i < 4; ++i) states[i] = Require(fmt::format("Obj_bg/ClickArea/Obj_state{}", i + 1));
    Obj_state5 = Require("Obj_bg/ClickArea/Obj_state5");
    ItemRoot = Require("Items");
    longPressBtn = ClickArea->Require<LongPressButton>();
    longPressBtn->my_longPressTime = 1;
    longPressBtn->SetClickCallback(this, &GameLevel1072::PressCallBack);
    longPressBtn->cb2 = {this, &GameLevel1072::PressUpCallBack};
    for (Node* item : ItemRoot->Children())
      if (item->Get<AButton>()) drop.Watch(*item);
    drop.Onto(*Obj_bg, [this](Node& item) { ShowWrongAt(item); });
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    // Time counts only once a press has moved curState to 1. In one unbroken hold it then reaches
    // 2 after a second and 3 after another.
    if (curState < 1 || curState > 3 || !isPress) return;
    time.Tick();
    if (!time.HasReached(1)) return;
    ++curState;
    time.Reset();
    SwitchState();
  }

  void PressCallBack() {
    if (curState >= 4) return;
    isPress = true;
    // A new press is a step in itself and leaves time untouched, so part of a second from an
    // earlier hold still counts towards the next step.
    ++curState;
    SwitchState();
  }

  // Letting go pauses the count; the time held so far is kept.
  void PressUpCallBack() { isPress = false; }

  void SwitchState() {
    // Holding on past the win can raise curState to 4, which would index past the end of states.
    if (curState > 3) return;
    states[curState - 1]->SetActive(false);
    states[curState]->SetActive(true);
    if (curState < 3) return;
    if (!Win()) return;
    Utils::PlayAudio("Level1072/hush");
    CallLater(&GameLevel1072::ExcuteSuccess, 0.5f);
  }

  void ExcuteSuccess() {
    Obj_state5->SetActive(true);
    states[3]->SetActive(false);
    ItemRoot->Child(0).SetActive(false);
    CompleteAfter(1);
  }

  Ref<Node> Obj_bg, ClickArea, Obj_state5, ItemRoot;
  std::array<Ref<Node>, 4> states;
  Ref<LongPressButton> longPressBtn;
  int curState = 0;
  FrameClock time;
  bool isPress = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1072);

}  // namespace Tolvan
