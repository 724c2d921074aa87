#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// A letter for Grandma. Posted without a stamp it comes back; the stamp goes on the dotted square of the envelope.
// The stamp counts when it lines up with that square across or down, within 20.
class GameLevel1096 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("bg/Items");
    items = WireButtons(*ItemRoot, {});
    Obj_pos = Require("bg/Obj_pos");
    Obj_box = Require("bg/Obj_box");
    Obj_box->Add<TriggerComponent>().SetStayCallBack(this, &GameLevel1096::TriggerStay);
    rectPos = Obj_pos;
    // Kept in its parent's units: the world ones are not settled before the first frame.
    letterHome = Require("bg/Items/canmove").anchoredPosition;
    for (const Ref<AButton>& button : items) {
      Ref<Node> item = button->GetNode();
      auto& drag = item->Add<DragItemToPosition>();
      drag.pointerDownCB = {this, [this] { isStart = false; }};
      drag.onEndDragCB = {this, [this, item] { Dropped(*item); }};
    }
  }

  void Dropped(Node& item) {
    isStart = true;
    released = item;
    curDragItem = item.Require<DragItemToPosition>();
    if (item.name == "success") {
      const Vec2 off = glm::abs(item.anchoredPosition - rectPos->anchoredPosition);
      if (off.x > 20 && off.y > 20) return curDragItem->ResetPosition();
      if (!Win()) return;
      item.SetPosition(Obj_pos->Position());
      Utils::PlayAudio("Level1096/lick");
      RunRoutine(PostIt(item));
      return CompleteAfter(2.5f);
    }
    CallLater(&GameLevel1096::StopCheck, 0.02f);
    CallLater([this, item = Ref(item)] { delayReset(item); }, 0.03f);
  }

  void StopCheck() { isStart = false; }

  // Anything but a letter in the box goes home; so does a letter that missed it.
  void delayReset(const Ref<Node>& item) {
    if (isTrigger || !item) return;
    auto& drag = item->Require<DragItemToPosition>();
    drag.ResetPosition();
    drag.SetEnabled(true);
  }

  // Only what was let go is judged: the letter waiting in the box is not posted again by another drop.
  void TriggerStay(Collider& other) {
    Node& item = other.GetNode();
    if (!isStart || &item != released.Get()) return;
    isStart = false;
    if (item.name != "canmove") return;
    isTrigger = true;
    item.SetPosition(Obj_box->Position());
    Utils::PlayAudio("Level1096/clunk");
    RunRoutine(ReturnToSender(item));
  }

  // The letter without a stamp is spat back out. It is the boxed letter that returns, whatever was let go since.
  Routine ReturnToSender(Ref<Node> letter) {
    co_await Seconds(0.5f);
    if (!letter) co_return;
    ShowWrongAt(*letter);
    if (IsWon()) co_return;
    Utils::PlayAudio("Level1096/spit");
    letter->Require<DragItemToPosition>().ResetPosition();
    isTrigger = false;
  }

  // The stamped letter goes into the slot.
  Routine PostIt(Ref<Node> stamp) {
    Ref<Node> letter = Require("bg/Items/canmove");
    Tweens::Kill(*letter);
    letter->anchoredPosition = letterHome;
    stamp->SetParent(letter.Get());
    co_await Seconds(0.6f);
    const Vec2 slot = Obj_box->Position() + Vec2{0, 0.3f};
    Tweens::Move(*letter, slot, 0.5f).Ease(Ease::InQuad);
    Tweens::Scale(*letter, 0.3f, 0.5f).Ease(Ease::InQuad);
    co_await Seconds(0.5f);
    letter->SetActive(false);
    Utils::PlayAudio("Level1096/posted");
    Require<SkeletonView>("bg/Girl").Play("cheer", true);
    Node& heart = Require("bg/Heart");
    heart.SetActive(true);
    heart.scale = {0, 0};
    Tweens::Scale(heart, 1, 0.3f).Ease(Ease::OutBack);
  }

  Ref<Node> ItemRoot, Obj_pos, Obj_box, rectPos, released;
  std::vector<Ref<AButton>> items;
  Ref<DragItemToPosition> curDragItem;
  Vec2 letterHome{0};
  bool isStart = false;
  bool isTrigger = false;
};
REGISTER_COMPONENT(GameLevel1096);

}  // namespace Tolvan
