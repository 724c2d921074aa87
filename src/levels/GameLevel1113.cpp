#include "levels/Level.h"

namespace Tolvan {

// Cops and robbers: the robber wriggles out of any grab. In this game you are caught once your tail is taken, so pull
// it off his belt and put it in the cop's hand.
class GameLevel1113 final : public BaseGameMode {
  void InitEvent() override {
    Obj_jingcha = Require("bg/Obj_jingcha");
    Obj_markPos = Require("bg/Obj_jingcha/Obj_markPos");
    Obj_jingbao = Require("bg/Obj_jingbao");
    Obj_zei = Require("bg/Obj_zei");
    Obj_mark = Require("bg/Obj_zei/Obj_mark");
    ItemRoot = Require("Items");
    thiefDrag = Obj_zei->Add<DragItem>();
    thiefDrag->onDragCB = {this, &GameLevel1113::DragThief};
    Obj_mark->Add<DragItemToPosition>().onEndDragCB = {this, &GameLevel1113::DropMark};
  }

  // He can be pulled up and down the lawn, but never all the way to the cop.
  void DragThief() {
    Vec2 p = Obj_zei->anchoredPosition;
    Obj_zei->anchoredPosition = {p.x, std::clamp(p.y, -184.0f, -17.0f)};
    if (p.x > 106 || isMove) return;
    isMove = true;
    thiefDrag->SetEnabled(false);
    Obj_zei->Child(0).SetActive(false);
    Obj_zei->Child(1).SetActive(true);
    CallLater(&GameLevel1113::ResetGame, 0);
  }

  void ResetGame() {
    isMove = false;
    Obj_zei->Child(0).SetActive(true);
    Obj_zei->Child(1).SetActive(false);
    thiefDrag->ResetPosition();
    Utils::PlayAudio("Level1113/wriggle");
    ShowWrongAt(*Obj_zei);
    // Only once the cross's block has cancelled the finger, or the same drag would catch him again.
    CallLater([this] { thiefDrag->SetEnabled(!IsWon()); }, 0);
  }

  // Measured from the robber, so the cop's hand is wherever the robber was pulled to.
  void DropMark() {
    if (!DragItem::IsInArea(*Obj_mark, -330, -253, -36, 290)) return;
    Obj_mark->SetPosition(Obj_markPos->Position());
    thiefDrag->SetEnabled(false);
    Obj_mark->SetParent(Obj_jingcha.Get());
    Obj_mark->Require<DragItemToPosition>().SetEnabled(false);
    Obj_jingcha->Child(0).SetActive(false);
    Obj_jingcha->Child(1).SetActive(true);
    if (!Win()) return;
    Obj_zei->Child(0).SetActive(false);
    Obj_zei->Child(1).SetActive(true);
    Utils::PlayAudio("Level1113/whistle");
    CallLater(&GameLevel1113::PlayAni, 0.5f);
  }

  void PlayAni() {
    Tweens::LocalMove(*Obj_jingcha, {-142, -31}, 0.2f);
    CompleteAfter(0.5f);
  }

  Ref<Node> Obj_jingcha, Obj_markPos, Obj_jingbao, Obj_zei, Obj_mark, ItemRoot;
  Ref<DragItem> thiefDrag;
  bool isMove = false;
};
REGISTER_COMPONENT(GameLevel1113);

}  // namespace Tolvan
