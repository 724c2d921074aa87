/*
 * Lets the switch win only once isLink is set. LiftLamp raises the shade and enables the plug's
 * button; ClickBtn_link, reached by a click or by the end of a drag, swaps the wires and lowers
 * the shade a second later through PlayAni. ClickBtn_open tries the switch: linked, it wins;
 * unlinked, BtnShow puts it back after half a second.
 */
#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The lamp stays dark until its plug is in the wall. Lifting the shade shows the plug; any drag of it plugs it in.
class GameLevel1140 final : public BaseGameMode {
  void InitEvent() override {
    Obj_xian1 = Require("bg/Obj_xian1");
    Obj_xian2 = Require("bg/Obj_xian2");
    Btn_link = Require<AButton>("bg/Btn_link");
    Btn_link->SetClickCallback(this, &GameLevel1140::ClickBtn_link);
    Btn_link->SetEnabled(false);
    Obj_dengpao = Require("Obj_dengpao");
    Btn_open = Require<AButton>("Btn_open");
    Btn_open->SetClickCallback(this, &GameLevel1140::ClickBtn_open);

    auto& plug = Btn_link->GetNode().Add<DragItemX>();
    plug.distance = -10;
    plug.isRevers = true;
    plug.onEndDragCB = {this, &GameLevel1140::ClickBtn_link};
    lift = Obj_dengpao->Add<DragItemY1>();
    lift->distance = 15;
    lift->onEndDragCB = {this, &GameLevel1140::LiftLamp};
  }

  void LiftLamp() {
    // Only a positive y lifts the shade; zero or below leaves the drag on for another try.
    if (lift->dataValue.y <= 0) return;
    Tweens::LocalMoveY(*Obj_dengpao, 40, 0.5f);
    Btn_link->SetEnabled(true);
    lift->SetEnabled(false);
  }

  void ClickBtn_link() {
    // A click and a drag can both arrive, but the wires are swapped and PlayAni scheduled once.
    if (std::exchange(isLink, true)) return;
    Obj_xian1->SetActive(false);
    Obj_xian2->SetActive(true);
    Btn_link->GetNode().SetActive(false);
    Utils::PlayAudio("Level1140/plug");
    CallLater(&GameLevel1140::PlayAni, 1);
  }

  void PlayAni() { Tweens::LocalMoveY(*Obj_dengpao, -68.4f, 0.5f); }

  void ClickBtn_open() {
    // Off during the half second, so that a second tap cannot queue another BtnShow; once linked,
    // it stays off.
    Btn_open->SetEnabled(false);
    Btn_open->GetNode().Child(0).SetActive(false);
    Btn_open->GetNode().Child(1).SetActive(true);
    Utils::PlayAudio("Level1140/click");
    if (!isLink) return CallLater(&GameLevel1140::BtnShow, 0.5f);
    Obj_dengpao->Child(1).SetActive(true);
    if (Win()) CompleteAfter(1);
  }

  // Switched on without power: it clicks back off.
  void BtnShow() {
    Btn_open->SetEnabled(true);
    Btn_open->GetNode().Child(0).SetActive(true);
    Btn_open->GetNode().Child(1).SetActive(false);
    ShowWrong();
  }

  Ref<Node> Obj_xian1, Obj_xian2, Obj_dengpao;
  Ref<AButton> Btn_link, Btn_open;
  Ref<DragItemY1> lift;
  bool isLink = false;
};
REGISTER_COMPONENT(GameLevel1140);

}  // namespace Tolvan
