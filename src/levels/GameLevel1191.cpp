#include <array>
#include <map>

#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// Three friends put on each other's costumes in the rush. A top or trousers dropped on a friend changes places with the
// friend's own; the party starts when everyone wears the set that is theirs (each piece's tag names its owner).
class GameLevel1191 final : public BaseGameMode {
  void InitEvent() override {
    Obj_roles = Require("Obj_roles");
    Obj_role1 = Require("Obj_roles/Obj_role1");
    Obj_role2 = Require("Obj_roles/Obj_role2");
    Obj_role3 = Require("Obj_roles/Obj_role3");
    ItemRoot = Require("Items");
    for (const Ref<Node>& role : {Obj_role1, Obj_role2, Obj_role3}) {
      Node& wardrobe = role->Require("item");
      for (const char* kind : {"xiong", "ku"}) spots[{role.Get(), kind}] = wardrobe.Require(kind).anchoredPosition;
      for (Node* piece : wardrobe.Children()) {
        auto& drag = drop.Watch<DragItemToPosition>(*piece);
        drag.pointerDownCB = {this, [this, drag = Ref(drag)] {
                                curItem = drag;
                                drop.Close();
                              }};
        drag.onEndDragCB = {this, [this, piece = Ref(*piece)] {
                              drop.Open(*piece);
                              CallLater(&GameLevel1191::SendBackUnworn, 0.1f);
                            }};
      }
      drop.Onto(*role, [this, role](Node& piece) { OnStay(*role, piece); });
    }
    // Balloons and streamers may be moved about as the player likes.
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) item->GetNode().Add<DragItemToPosition>();
  }

  // What is let go beside everyone goes back to whoever wore it.
  void SendBackUnworn() {
    if (!drop.Released() || !curItem) return;
    drop.Close();
    curItem->ResetPosition();
  }

  void OnStay(Node& role, Node& piece) {
    Node& former = *piece.Parent()->Parent();
    if (&former == &role) return curItem->ResetPosition();
    if (piece.name != "xiong" && piece.name != "ku") return;
    Node& theirs = role.Require("item/" + piece.name);
    piece.SetParent(&role.Require("item"));
    theirs.SetParent(&former.Require("item"));
    piece.anchoredPosition = spots[{&role, piece.name}];
    theirs.anchoredPosition = spots[{&former, piece.name}];
    // Tops are worn over trousers.
    for (Node* wearer : {&role, &former}) {
      Node& top = wearer->Require("item/xiong");
      top.SetSiblingIndex(top.Parent()->ChildCount() - 1);
    }
    Utils::PlayAudio("Level1191/swap");
    if (EveryoneInOwnSet()) Party();
  }

  bool EveryoneInOwnSet() const {
    for (const Ref<Node>& role : {Obj_role1, Obj_role2, Obj_role3})
      for (Node* piece : role->Require("item").Children())
        if (piece->tag != role->name) return false;
    return true;
  }

  void Party() {
    if (!Win()) return;
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1191/party");
    CallLater(&GameLevel1191::Success, 1.5f);
  }

  void Success() { ShowRightAndComplete(); }

  Ref<Node> Obj_roles, Obj_role1, Obj_role2, Obj_role3, ItemRoot;
  std::vector<Ref<AButton>> items;
  Ref<DragItemToPosition> curItem;
  DropWindow drop{this, DropWindow::kUntilNextPress};
  // Where each role wears a top and trousers, in its own wardrobe.
  std::map<std::pair<const Node*, std::string>, Vec2> spots;
};
REGISTER_COMPONENT(GameLevel1191);

}  // namespace Tolvan
