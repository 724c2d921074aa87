#include "levels/Level.h"

namespace Tolvan {

// The cat sits low on a seesaw with nobody to play. The melon, ball and plant are things, not friends: the mouse
// peeking out of its hole is the playmate who sends her up.
class GameLevel1173 final : public BaseGameMode {
  void InitEvent() override {
    Obj_laoshu = Require("Obj_par1/Obj_laoshu");
    Obj_laoshu1 = Require("Obj_laoshu1");
    Obj_mao1 = Require("Obj_mao1");
    Obj_mao2 = Require("Obj_mao2");
    Obj_panzi = Require("Obj_panzi");
    ItemRoot = Require("Items");
    Obj_par = Require("Obj_par");
    Obj_par1 = Require("Obj_par1");
    for (Node* item : ItemRoot->Children()) drop.Watch(*item);
    DragItem& mouse = drop.Watch(*Obj_laoshu);
    mouse.pointerDownCB = {this, [this] {
                             drop.Close();
                             Obj_laoshu->SetParent(Obj_par.Get());
                             Utils::PlayAudio("Level1173/squeak");
                           }};
    mouse.onEndDragCB = {this, [this] {
                           drop.Open(*Obj_laoshu);
                           Obj_laoshu->SetParent(Obj_par1.Get());
                         }};
    drop.Onto(*Obj_panzi, [this](Node& item) { TriggerStay(item); });
  }

  void TriggerStay(Node& item) {
    if (item.name != "Obj_laoshu") return ShowError(item);
    if (!Win()) return;
    item.SetActive(false);
    Obj_laoshu1->SetActive(true);
    Obj_mao1->SetActive(false);
    Obj_mao2->SetActive(true);
    Utils::PlayAudio("Level1173/boing");
    CompleteAfter(1);
  }

  void ShowError(Node& item) { ShowWrongAt(item); }

  Ref<Node> Obj_laoshu, Obj_laoshu1, Obj_mao1, Obj_mao2, Obj_panzi, ItemRoot, Obj_par, Obj_par1;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1173);

}  // namespace Tolvan
