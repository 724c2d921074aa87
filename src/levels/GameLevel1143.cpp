/*
 * Puppets are dragged onto a stage that accepts them only after the curtain button has been
 * clicked. The click sets isOpen, which EndDrag reads on each drop; an accepted drop adds to count
 * and onStage together, and every drop then starts CheckSuccess. With two puppets placed and Win()
 * granted, that routine closes the curtain, hides the scene and plays the show with the sprites of
 * the first two puppets accepted.
 */
#include "engine/animation/Animator.h"
#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// Two puppets for the show, but nobody gets on stage while the curtain is down: raise it first.
class GameLevel1143 final : public BaseGameMode {
  void InitEvent() override {
    Obj_scene = Require("Obj_scene");
    ma = Require("Obj_scene/ma");
    BtnDoor = Require<AButton>("Obj_scene/ma/BtnDoor");
    BtnDoor->SetClickCallback(this, &GameLevel1143::ClickBtnDoor);
    Obj_door = Require("Obj_door");
    SkeletonMa = Require<SkeletonView>("SkeletonMa");
    ItemRoot = Require("Items");
    CallLater(&GameLevel1143::Test, 1);
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) {
      auto& drag = item->GetNode().Add<DragItemToPosition>();
      drag.pointerDownCB = {this, [] {}};
      drag.onEndDragCB = {this, [this, item = Ref(item->GetNode())] { EndDrag(*item); }};
    }
  }

  // The cart rolls a little when pushed, and back.
  void Test() { ma->Add<DragItemPosX>(); }

  void ClickBtnDoor() {
    BtnDoor->SetEnabled(false);
    isOpen = true;
    Tweens::LocalMoveY(BtnDoor->GetNode(), 174, 0.5f);
    Utils::PlayAudio("Level1143/curtain");
  }

  void EndDrag(Node& item) {
    if (isOpen && DragItem::IsInArea(item, -325, -117, -12, 250)) {
      ++count;
      onStage.emplace_back(item);
      item.Require<DragItemToPosition>().SetEnabled(false);
      if (auto* sway = item.Get<Animator>()) sway->SetEnabled(false);
      // Places are given by order of arrival, not by where the puppet was let go: count is already
      // raised here, so the first stands at x = 45 - 296 = -251 and the second at -206.
      item.anchoredPosition = {count * 45.f - 296, 112};
      item.scale = Vec2{0.6f};
    } else {
      const Vec2 p = item.anchoredPosition;
      // The wrong mark needs y from -156 to 509 and x of at least -93; a puppet let go at x = -200
      // goes back without one.
      if (p.y >= -156 && p.y <= 509 && p.x >= -93) ShowError(item);
      item.Require<DragItemToPosition>().ResetPosition();
    }
    RunRoutine(CheckSuccess());
  }

  Routine CheckSuccess() {
    // Misses come here too. The count is tested first, so Win() is not asked before two puppets
    // are in place, and onStage[0] and onStage[1] exist below.
    if (count < 2 || !Win()) co_return;
    co_await Seconds(0.4f);
    Node& door = BtnDoor->GetNode();
    // The new parent comes before the tween because the target height of 45 is local to Obj_door.
    door.SetParent(Obj_door.Get());
    Tweens::LocalMoveY(door, 45, 0.8f);
    Utils::PlayAudio("Level1143/curtain");
    // As long as the curtain's tween, so the scene vanishes only once the curtain has arrived.
    co_await Seconds(0.8f);
    Obj_scene->SetActive(false);
    ItemRoot->SetActive(false);
    door.SetActive(false);
    // The show stars the two puppets that were put on the stage.
    for (int i = 0; i < 2; ++i)
      Require<Image>(fmt::format("SkeletonMa/Stage/P{}", i + 1)).sprite = onStage[i]->Require<Image>().sprite;
    SkeletonMa->GetNode().SetActive(true);
    SkeletonMa->Play("animation");
    Utils::PlayAudio("Level1143/show");
    co_await Seconds(6);
    ShowRightAndComplete();
  }

  void ShowError(Node& item) { ShowWrongAt(item); }

  Ref<Node> Obj_scene, ma, Obj_door, ItemRoot;
  Ref<AButton> BtnDoor;
  Ref<SkeletonView> SkeletonMa;
  std::vector<Ref<AButton>> items;
  std::vector<Ref<Node>> onStage;
  bool isOpen = false;
  int count = 0;
};
REGISTER_COMPONENT(GameLevel1143);

}  // namespace Tolvan
