#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/movers/Followers.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// A balloon has lifted a fish out of the sea, and pulls it back up whenever it is let go. Touch either of them to the
// prickly pufferfish: the balloon pops and the fish drops home.
class GameLevel1175 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("Items");
    Obj_qiqiu = Require("Items/Obj_qiqiu");
    BtnYu = Require("Items/BtnYu");
    Obj_yu1 = Require("Items/BtnYu/Obj_yu1");
    Obj_yu2 = Require("Items/BtnYu/Obj_yu2");
    Obj_baozha = Require("Obj_baozha");
    Obj_qiqiu->Add<UIFollowTwo>().SetTarget(BtnYu);
    BtnYu->Add<UIFollowTwo>().SetTarget(Obj_qiqiu);
    for (Node* child : ItemRoot->Children()) {
      if (!child->Get<UIFollowTwo>()) continue;
      Ref<Node> piece = *child;
      child->Add<DragItem>();
      auto& press = child->Add<LongPressButton>();
      press.transition = Button::Transition::Squash;
      press.my_longPressTime = 0;
      press.SetClickCallback({this, [this, piece] { Hold(*piece); }});
      press.SetPinterUpCb({this, [this, piece] { Release(*piece); }});
      child->Add<TriggerComponent>().SetEnterCallBack({this, [this](Collider&) { Pop(); }});
    }
  }

  // While a piece is held its partner follows it, and not the other way round.
  void Hold(Node& piece) {
    held = piece;
    piece.Require<UIFollowTwo>().SetEnabled(false);
  }

  // The piece slides back on its own, and its partner with it; only then does the piece follow again.
  void Release(Node& piece) {
    held = nullptr;
    if (isTrigger) return;
    ShowWrongAt(piece.Position() + Vec2{1, 0});
    CallLater(
        [this, piece = Ref(piece)] {
          if (held.Get() != piece.Get() && !isTrigger) piece->Require<UIFollowTwo>().SetEnabled(true);
        },
        0.25f);
  }

  void Pop() {
    if (isTrigger) return;
    isTrigger = true;
    if (!Win()) return;
    for (Node* piece : {Obj_qiqiu.Get(), BtnYu.Get()}) {
      piece->Require<UIFollowTwo>().SetEnabled(false);
      piece->Require<DragItem>().SetEnabled(false);
    }
    Obj_baozha->SetPosition(Obj_qiqiu->Position());
    Obj_qiqiu->SetActive(false);
    Obj_baozha->SetActive(true);
    Utils::PlayAudio("Level1175/pop");
    Tweens::LocalMoveY(*BtnYu, -276, 0.3f).OnComplete({this, [this] {
                                                         Obj_yu1->SetActive(true);
                                                         Obj_yu2->SetActive(false);
                                                         Utils::PlayAudio("Level1175/splash");
                                                         CompleteAfter(1);
                                                       }});
  }

  Ref<Node> ItemRoot, Obj_qiqiu, BtnYu, Obj_yu1, Obj_yu2, Obj_baozha, held;
  bool isTrigger = false;
};
REGISTER_COMPONENT(GameLevel1175);

}  // namespace Tolvan
