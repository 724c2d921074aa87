#include "levels/Level.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// Three toys go in the toy box, and only two are in sight: the third is the dinosaur hiding behind the sofa, whose
// tail and the top of its head give it away.
class GameLevel1172 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Operation("ShowError", &GameLevel1172::ShowError);
    info.Operation("Play", &GameLevel1172::Play);
  }

 private:
  void InitEvent() override {
    Obj_long = Require("Obj_long");
    ItemRoot = Require("Items");
    Obj_yan = Require("Obj_yan");
    konglong = Require("Obj_par1/konglong");
    for (AButton* button : ItemRoot->GetInChildren<AButton>()) {
      Ref<Node> item = button->GetNode();
      items.emplace_back(*button);
      drop.Watch<DragItemToPosition>(*item).onEndDragCB = {this, [this, item] { EndDrag(*item); }};
    }

    auto& dino = drop.Watch<DragItemToPosition>(*konglong);
    dino.pointerDownCB = {this, [this] {
                            drop.Close();
                            Utils::PlayAudio("Level1172/giggle");
                          }};
    dino.onDragCB = {this, [this] {
                       Obj_yan->SetActive(false);
                       konglong->SetParent(&Require("Obj_par"));
                     }};
    dino.onEndDragCB = {this, [this] {
                          EndDrag(*konglong);
                          Obj_yan->SetActive(true);
                          konglong->SetParent(&Require("Obj_par1"));
                        }};
    Obj_yan->Add<UIFollowMove>().SetTarget(konglong);

    for (Node* child : Obj_long->Children()) {
      Ref<Node> slot = *child;
      drop.Onto(*child, [this, slot](Node& item) { TriggerStayCB(item, *slot); });
    }
  }

  void EndDrag(Node& item) {
    drop.Open(item);
    RunRoutine(OpenEnable(item));
  }

  // What no slot took goes back to where it was picked up.
  Routine OpenEnable(Ref<Node> item) {
    co_await Seconds(0.04f);
    if (!isCollider && item) item->Require<DragItem>().ResetPosition();
    isCollider = false;
  }

  bool Filled(const Node& slot) const { return std::ranges::find(haveIn, Ref(slot)) != haveIn.end(); }

  // A toy let go over the box goes in: when the slot under it is taken, the nearest free one has it.
  Node* FreeSlotNear(Node& item, Node& slot) const {
    if (!Filled(slot)) return &slot;
    Node* nearest = nullptr;
    for (Node* other : Obj_long->Children()) {
      if (Filled(*other)) continue;
      if (!nearest ||
          glm::distance(other->Position(), item.Position()) < glm::distance(nearest->Position(), item.Position()))
        nearest = other;
    }
    return nearest;
  }

  void TriggerStayCB(Node& item, Node& touched) {
    Node* free = FreeSlotNear(item, touched);
    if (!free) return;
    Node& slot = *free;
    isCollider = true;
    ++count;
    item.Require<DragItem>().SetEnabled(false);
    Node& pos = slot.Require("pos");
    if (item.name == "konglong") {
      Obj_yan->SetActive(false);
      item.anchoredPosition = {230, -288};
    } else {
      item.SetPosition(pos.Position());
    }
    haveIn.emplace_back(slot);
    item.SetParent(&pos);
    Utils::PlayAudio("Level1172/drop");
    if (count > 2 && Win()) CompleteAfter(1);
  }

  void ShowError(Node& node) { ShowWrongAt(node); }

  void Play() { RunRoutine(Blink()); }

  Routine Blink() {
    Obj_yan->SetActive(true);
    co_await Seconds(0.2f);
    Obj_yan->SetActive(false);
    co_await Seconds(0.2f);
    Obj_yan->SetActive(true);
    co_await Seconds(0.2f);
    Obj_yan->SetActive(false);
  }

  Ref<Node> Obj_long, ItemRoot, Obj_yan, konglong;
  std::vector<Ref<AButton>> items;
  std::vector<Ref<Node>> haveIn;
  DropWindow drop{this};
  int count = 0;
  bool isCollider = false;
};
REGISTER_COMPONENT(GameLevel1172);

}  // namespace Tolvan
