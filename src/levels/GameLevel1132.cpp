/*
 * Decides the level when an animal is let go. All items share EndDrag, which picks out the frog by
 * its node name. Its drop wins at once, slides it out of sight and starts ChangeState, a timed
 * routine that swaps the role and sack pictures, plays the skeleton and completes the level.
 */
#include "engine/animation/Animator.h"
#include "levels/Level.h"

namespace Tolvan {

// Who wins a sack race? Not the snail, the tortoise or the sloth: the frog, which hops into the sack wherever it is let
// go.
class GameLevel1132 final : public BaseGameMode {
  void InitEvent() override {
    skeletonWz = Require<SkeletonView>("SkeletonWz");
    ItemRoot = Require("Items");
    Obj_role = Require("Obj_role");
    Obj_role1 = Require("Obj_role/Obj_role1");
    Obj_role2 = Require("Obj_role/Obj_role2");
    Obj_role3 = Require("Obj_role/Obj_role3");
    Obj_daitu = Require("Obj_daitu");
    Obj_daitu1 = Require("Obj_daitu/Obj_daitu1");
    Obj_daitu2 = Require("Obj_daitu/Obj_daitu2");
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) {
      Node& node = item->GetNode();
      node.Add<DragItemToPosition>().onEndDragCB = {this, [this, item = Ref(node)] { EndDrag(*item); }};
    }
  }

  void EndDrag(Node& item) {
    if (item.name != "qingwa") {
      // Wrong animals count only when dropped over this area; elsewhere the drop passes without an
      // answer.
      if (DragItem::IsInArea(item, 176, 300, -45, 203)) ShowError(item);
      return;
    }
    if (!Win()) return;
    // An Animator left running could overwrite the position and scale set next; a node without one
    // is fine.
    if (auto* hop = item.Get<Animator>()) hop->SetEnabled(false);
    item.anchoredPosition = {115, 155};
    item.scale = Vec2{0.5f};
    Tweens::LocalMoveX(item, 195, 0.3f).OnComplete({this, [item = Ref(item)] { item->SetActive(false); }});
    Utils::PlayAudio("Level1132/ribbit");
    RunRoutine(ChangeState());
  }

  // The frog is gone after 0.3 s, so the 0.7 s wait outlasts its slide. The sack changes at 1.2 s,
  // and the 0.8 s hop ends within the last second.
  Routine ChangeState() {
    Obj_role1->SetActive(false);
    Obj_role3->SetActive(true);
    co_await Seconds(0.7f);
    Obj_role3->SetActive(false);
    Obj_role2->SetActive(true);
    skeletonWz->GetNode().SetActive(true);
    skeletonWz->Play("animation");
    skeletonWz->Queue("animation2", true, 2);
    co_await Seconds(0.5f);
    Obj_daitu1->SetActive(false);
    Obj_daitu2->SetActive(true);
    HopToTheLine();
    CompleteAfter(1);
  }

  // Two hops in the sack bring the frog to the finish line, and its medal comes along.
  void HopToTheLine() {
    const Vec2 start = Obj_daitu->LocalPosition();
    Tweens::LocalPath(*Obj_daitu, {start + Vec2{9, 40}, start + Vec2{17, 0}, start + Vec2{26, 40}, start + Vec2{34, 0}},
                      0.8f);
    // Same 34 units and same 0.8 s as the path above, so medal and sack arrive together.
    Tweens::LocalMoveX(skeletonWz->GetNode(), skeletonWz->GetNode().LocalPosition().x + 34, 0.8f);
  }

  void ShowError(Node& item) { ShowWrongAt(item); }

  Ref<SkeletonView> skeletonWz;
  Ref<Node> ItemRoot, Obj_role, Obj_role1, Obj_role2, Obj_role3, Obj_daitu, Obj_daitu1, Obj_daitu2;
  std::vector<Ref<AButton>> items;
};
REGISTER_COMPONENT(GameLevel1132);

}  // namespace Tolvan
