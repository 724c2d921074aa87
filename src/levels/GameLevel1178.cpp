/*
 * Joins drag releases and physics contacts through shared state. A release stores the thing in
 * released and opens isStart for 0.02 seconds, and a friend's stay callback that fires in that
 * time serves it. The callback sets isCollider, which the routine started by the same release
 * reads after 0.04 seconds to decide whether to reset the thing. The two lists and count grow
 * together with each serving, and they decide when the plate unlocks and when a delayed restart
 * runs; serving the plate leads to the win.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// Three friends, three treats: everyone gets one and one stays on the plate. Two treats go by hand, then the last
// friend gets the plate with the last treat still on it. A third treat handed out leaves no friend for the plate.
class GameLevel1178 final : public BaseGameMode {
  void InitEvent() override {
    UseSingleTouch();
    Obj_temp = Require("Obj_temp");
    Obj_panzi = Require("panzi");
    Obj_roles = Require("Obj_roles");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});

    auto& plate = Obj_panzi->Add<DragItemToPosition>();
    plate.SetEnabled(false);
    // While the plate moves no treat has a live collider, and the unserved ones follow it with
    // their animators off. Letting go restores the unserved ones, while served treats keep their
    // colliders off.
    plate.onDragCB = {this, [this] {
                        for (Node* food : Foods()) {
                          food->Require<BoxCollider>().SetEnabled(false);
                          if (Served(*food)) continue;
                          food->Require<UIFollowMove>().SetEnabled(true);
                          food->Require<Animator>().SetEnabled(false);
                        }
                      }};
    plate.onEndDragCB = {this, [this] {
                           OpenWindow(*Obj_panzi);
                           RunRoutine(OpenEnable(Obj_panzi));
                           for (Node* food : Foods()) {
                             food->Require<BoxCollider>().SetEnabled(false);
                             if (Served(*food)) continue;
                             food->Require<Animator>().SetEnabled(true);
                             food->Require<BoxCollider>().SetEnabled(true);
                           }
                         }};

    for (Node* food : Foods()) {
      auto& ride = food->Add<UIFollowMove>();
      ride.SetTarget(Obj_panzi);
      ride.SetEnabled(false);
      auto& drag = food->Add<DragItemToPosition>();
      drag.pointerDownCB = {this, [this] { StopCheck(); }};
      // A treat dragged by hand must stop following the plate, or the follower would pull against
      // the drag.
      drag.onDragCB = {this, [food = Ref(*food)] { food->Require<UIFollowMove>().SetEnabled(false); }};
      drag.onEndDragCB = {this, [this, food = Ref(*food)] {
                            OpenWindow(*food);
                            food->Require<BoxCollider>().SetEnabled(true);
                            RunRoutine(OpenEnable(food));
                          }};
    }
    for (Node* role : Obj_roles->Children())
      role->Add<TriggerComponent>().SetStayCallBack(this, &GameLevel1178::OnTriggeStay);
  }

  std::vector<Node*> Foods() const {
    std::vector<Node*> foods;
    for (const Ref<AButton>& item : items) foods.push_back(&item->GetNode());
    return foods;
  }
  // Compares node addresses, so names play no part.
  static bool Holds(const std::vector<Ref<Node>>& list, const Node& node) {
    return std::ranges::any_of(list, [&node](const Ref<Node>& entry) { return entry.Get() == &node; });
  }
  bool Served(const Node& thing) const { return Holds(haveDragList, thing); }
  bool Fed(const Node& role) const { return Holds(haveTriList, role); }

  void OpenWindow(Node& thing) {
    released = thing;
    isStart = true;
    // The window must close before OpenEnable wakes at 0.04 seconds: a claim after that would come
    // too late to stop the reset.
    CallLater(&GameLevel1178::StopCheck, 0.02f);
  }
  void StopCheck() { isStart = false; }

  // What no friend took goes back to where it was picked up.
  Routine OpenEnable(Ref<Node> thing) {
    co_await Seconds(0.04f);
    if (!isCollider) thing->Require<DragItemToPosition>().ResetPosition();
    // Cleared for the next release; left set, it would keep an unclaimed thing from going back.
    isCollider = false;
  }

  void OnTriggeStay(Collider& other, TriggerComponent& trigger) {
    // Only the thing just let go is served: a treat riding the plate does not count as the plate.
    if (!isStart || !released || !other.GetNode().IsWithin(*released)) return;
    Node& role = trigger.GetNode();
    // A fed friend leaves the window open, so a hungry one touching the same thing can still claim
    // it.
    if (Fed(role)) return;
    Node& thing = *released;
    // Closing the window here limits one release to one serving, even if the thing touches two
    // friends.
    isStart = false;
    isCollider = true;
    if (auto* idle = thing.Get<Animator>()) idle->SetEnabled(false);
    ++count;
    thing.SetPosition(role.Require("pos").Position());
    thing.scale = Vec2{0.6f};
    thing.Require<DragItemToPosition>().SetEnabled(false);
    haveDragList.push_back(thing);
    haveTriList.push_back(role);
    Utils::PlayAudio("Level1178/serve");

    // The plate must branch off before the full-house test below: after two treats it is the third
    // entry in haveTriList, which with three friends would count as a wrong move.
    if (&thing == Obj_panzi.Get()) return ServePlate();
    if (thing.name == "dangao") {
      if (count > 2) return CallLater(&GameLevel1178::DelayResetGame, 0.5f);
      // Outside "Items" a served dangao is skipped by the loop in ServePlate and keeps its place
      // at the friend.
      thing.SetParent(Obj_temp.Get());
    }
    // Nobody is left for the plate: a wrong move, and the treats go back.
    if (haveTriList.size() == Obj_roles->Children().size()) return CallLater(&GameLevel1178::DelayResetGame, 0.5f);
    // The first serving makes count 1 and stops here; the second makes it 2, unlocks the plate and
    // hitches the remaining treats to it.
    if (count < 2) return;
    Obj_panzi->Require<DragItemToPosition>().SetEnabled(true);
    for (Node* food : Foods())
      if (!Served(*food)) food->Require<UIFollowMove>().SetEnabled(true);
  }

  // Every treat still under "Items", served or not, is set out small at its place on the table.
  void ServePlate() {
    Obj_panzi->scale = Vec2{0.4f};
    Log::Debug("{} treats", ItemRoot->ChildCount());
    for (Node* food : ItemRoot->Children()) {
      food->Require<Animator>().SetEnabled(false);
      food->Require<UIFollowMove>().SetEnabled(false);
      food->scale = Vec2{0.6f};
      food->anchoredPosition = {193, 328};
    }
    if (!Win()) return;
    for (Node* role : Obj_roles->Children()) role->Require<SkeletonView>("Kid").Play("cheer", true);
    Utils::PlayAudio("Level1178/cheer");
    CallLater(&GameLevel1178::Success, 1);
  }

  void DelayResetGame() {
    ShowWrong();
    CallLater(&GameLevel1178::ReSetGame, 0.3f);
  }

  // Runs 0.8 seconds after the wrong serving: 0.5 before the message and 0.3 after it. The count
  // and both lists must be emptied together, or fed friends would refuse treats in the new round.
  void ReSetGame() {
    count = 0;
    for (Node* parked : Obj_temp->Children()) parked->SetParent(ItemRoot.Get());
    for (Node* food : Foods()) {
      auto& drag = food->Require<DragItemToPosition>();
      drag.SetEnabled(true);
      drag.ResetPosition();
      food->scale = Vec2{1};
      food->Require<Animator>().SetEnabled(true);
      food->Require<BoxCollider>().SetEnabled(true);
    }
    haveDragList.clear();
    haveTriList.clear();
    Obj_panzi->Require<DragItemToPosition>().SetEnabled(false);
  }

  void Success() { ShowRightAndComplete(); }

  Ref<Node> ItemRoot, Obj_roles, Obj_panzi, Obj_temp, released;
  std::vector<Ref<AButton>> items;
  bool isStart = false;
  int count = 0;
  bool isCollider = false;
  std::vector<Ref<Node>> haveDragList, haveTriList;
};
REGISTER_COMPONENT(GameLevel1178);

}  // namespace Tolvan
