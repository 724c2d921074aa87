#include "engine/animation/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// Three chests and three keys, one key before each. Only the gold key opens a chest, and which one is drawn anew
// each time (never the first, where the gold key lies). A key dropped on a chest swaps places with the key there;
// when the gold key reaches the right chest its padlock springs open, the keys stay put, and a tap on that chest
// lets the teddy out. Tapping a chest that is still locked, or bringing the gold key to the wrong one, is the wrong
// move. The keys can be picked up from the first frame, so a quick first drag is never lost.
class GameLevel1158 final : public BaseGameMode {
  // On a key: the chest it lies before. Its home is kept in "Items1", where every key rests, so that it does not
  // depend on where the stage stood in its first frame.
  class TipItem final : public Component {
   public:
    int index = 0;
    Vec2 postion{0};
    bool isNot = false;

   private:
    void OnFirstFrame() override { postion = GetNode().LocalPosition(); }
  };

  // On a chest: the key before it.
  class RoleItem final : public Component {
   public:
    int targetIndex = 0;
    Ref<TipItem> item;
  };

  void InitEvent() override {
    do curIndex = Random::Int(0, 3);
    while (curIndex == 0);
    ItemRoot1 = Require("Items1");
    items1 = WireButtons(*ItemRoot1, {});
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    Delay();
    RefreshPanel();
  }

  // The first key other than the answer's is the gold one; as the answer is never 0, that is always key 0.
  void RefreshPanel() {
    bool goldGiven = false;
    for (int c = 0; c < static_cast<int>(items1.size()); ++c) {
      Node& card = items1[c]->GetNode();
      const bool gold = c != curIndex && !std::exchange(goldGiven, true);
      card.Child(0).SetActive(!gold);
      card.Child(1).SetActive(gold);
      if (gold) card.Require<TipItem>().isNot = true;
    }
    Log::Debug("the gold key opens chest {}", curIndex);
  }

  void Delay() {
    for (int c = 0; c < static_cast<int>(items1.size()); ++c) {
      Node& card = items1[c]->GetNode();
      card.Add<TipItem>().index = c;
      auto& drag = card.Add<DragItemToPosition>();
      card.Require<Collider>().SetEnabled(false);
      drag.pointerDownCB = {this, [this, card = Ref(card)] { PickUp(*card); }};
      drag.onEndDragCB = {this, [this, card = Ref(card)] { PutDown(*card); }};
      // Only pressed, not dragged: the key lies down again where it was.
      items1[c]->SetClickCallback(this, [this, card = Ref(card)] { LayDown(*card); });
      items[c]->SetClickCallback(this, &GameLevel1158::ShowError, items[c]->GetNode());
    }
    for (int s = 0; s < static_cast<int>(items.size()); ++s) {
      Node& slot = items[s]->GetNode();
      auto& role = slot.Add<RoleItem>();
      role.targetIndex = s;
      role.item = items1[s]->GetNode().Require<TipItem>();
      slot.Add<TriggerComponent>().SetStayCallBack(this, &GameLevel1158::Judge);
    }
  }

  void PickUp(Node& card) {
    isStart = false;
    released = nullptr;
    card.Require<Collider>().SetEnabled(true);
    card.SetParent(&Require("Obj_parent"));
  }

  void PutDown(Node& card) {
    isStart = true;
    released = card;
    CallLater(&GameLevel1158::StopCheck, 0.02f);
    RunRoutine(OpenEnable(card));
    card.SetParent(ItemRoot1.Get());
  }

  void LayDown(Node& card) {
    card.Require<Collider>().SetEnabled(false);
    card.SetParent(ItemRoot1.Get());
  }

  void StopCheck() { isStart = false; }

  Routine OpenEnable(Ref<Node> card) {
    co_await Seconds(0.04f);
    if (!card) co_return;
    if (!isCollider) card->Require<DragItemToPosition>().ResetPosition();
    card->Require<Collider>().SetEnabled(false);
    isCollider = false;
  }

  void Judge(Collider& other, TriggerComponent& sender) {
    if (!isStart || &other.GetNode() != released.Get()) return;
    isStart = false;
    RoleItem& role = sender.GetNode().Require<RoleItem>();
    TipItem& held = *role.item;
    TipItem& dropped = other.GetNode().Require<TipItem>();
    if (held.GetNode().name == dropped.GetNode().name) return;
    isCollider = true;
    const Vec2 home = held.postion;
    held.GetNode().SetLocalPosition(dropped.postion);
    held.postion = dropped.postion;
    dropped.GetNode().SetLocalPosition(home);
    dropped.postion = home;
    const int h = held.index;
    held.index = dropped.index;
    role.item = dropped;
    items[held.index]->GetNode().Require<RoleItem>().item = held;
    dropped.index = h;
    Utils::PlayAudio("Level1158/clink");
    if (!CheckAnswer() && dropped.isNot) RefuseKey(*items[dropped.index]);
  }

  // The gold key brought to a chest that it does not open: the chest shakes its lock.
  void RefuseKey(AButton& slot) {
    slot.GetNode().Require<ClipAnimation>("Chest").Play();
    Utils::PlayAudio("Level1158/rattle");
    ShowWrongAt(slot.GetNode().Require("Chest"));
  }

  bool CheckAnswer() {
    for (const Ref<AButton>& slot : items) {
      const TipItem& card = *slot->GetNode().Require<RoleItem>().item;
      if (!card.isNot || card.index != curIndex) continue;
      items[curIndex]->GetNode().Child(0).SetActive(true);
      Utils::PlayAudio("Level1158/unlock");
      for (const Ref<AButton>& key : items1) key->GetNode().Require<DragItemToPosition>().SetEnabled(false);
      return true;
    }
    return false;
  }

  void ShowError(Node& slot) {
    if (!slot.Child(0).IsActive()) {
      slot.Require<ClipAnimation>("Chest").Play();
      Utils::PlayAudio("Level1158/rattle");
      return ShowWrongAt(slot.Require("Chest"));
    }
    if (!Win()) return;
    Node& teddy = Require("Teddy");
    teddy.SetPosition(slot.Require("Chest").Position());
    teddy.SetActive(true);
    Utils::PlayAudio("Level1158/teddy");
    RunRoutine(Success(slot));
  }

  Routine Success(Ref<Node> slot) {
    co_await Seconds(1);
    if (slot) ShowRightAndCompleteAt(Below(*slot));
  }

  Ref<Node> ItemRoot, ItemRoot1;
  std::vector<Ref<AButton>> items, items1;
  bool isStart = false;
  int curIndex = 0;
  bool isCollider = false;
  Ref<Node> released;
};
REGISTER_COMPONENT(GameLevel1158);

}  // namespace Tolvan
