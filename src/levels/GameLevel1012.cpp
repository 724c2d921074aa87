/*
 * Offers props that fail when dropped in a certain area, two people who flash a sign when poked,
 * and her own sign, which wins when dragged far enough. The win fades that sign, swaps both
 * figures for their second versions and completes after a pause.
 */
#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// No prop makes the Serious Club laugh, but what she wears behind her sign does.
class GameLevel1012 final : public BaseGameMode {
  void InitEvent() override {
    for (Node* prop : Require("Items").Children())
      prop->Add<MyDragItem>().SetOnEndDragListener({this, [this, prop = Ref(*prop)] { OnEndDrag(prop); }});
    WireButtons(Require("role1"), {this, [this] { ControllBtn(Require("clonePaizinan")); }});
    WireButtons(Require("role2"), {this, [this] { ControllBtn(Require("clonePaizinv")); }});
    // His sign can be dragged too, but no listener is attached, so moving it decides nothing.
    Require("role1/rolenan/paizinan").Add<DragItem>();
    paizinv = Require("role2/rolenv/paizinv");
    startPos = paizinv->anchoredPosition;
    paizinv->Add<DragItemToPosition>().SetOnEndDragListener({this, &GameLevel1012::RefreshPanel});
  }

  void OnEndDrag(Node& prop) {
    if (DragItem::IsInArea(prop, -243, 207, 186, 565)) ShowWrongAt(prop);
  }

  // Whoever is poked brandishes their sign.
  void ControllBtn(Node& sign) {
    if (IsWon()) return;
    sign.SetActive(true);
    // The callback runs after this method has returned, so it holds its own Ref to the sign.
    CallLater([sign = Ref(sign)] { sign->SetActive(false); }, 0.1f);
  }

  // Her sign was let go.
  void RefreshPanel() {
    // Each axis is judged alone, in either direction: (-45, 10) is enough, while (30, -35) is not,
    // although it is about 46 long.
    const Vec2 moved = glm::abs(paizinv->anchoredPosition - startPos);
    if ((moved.x >= 40 || moved.y >= 40) && MarkWon()) RunRoutine(CrackUp());
  }

  Routine CrackUp() {
    Tweens::Fade(*paizinv, 0, 1);
    // Matches the fade, so the figures change when the sign is gone.
    co_await Seconds(1);
    for (auto path : {"role1/rolenan1", "role2/rolenv1"}) Require(path).SetActive(false);
    for (auto path : {"role1/rolenan2", "role2/rolenv2"}) Require(path).SetActive(true);
    Utils::PlayAudio("other/jianxiao");
    OnGameEnd();
    co_await Seconds(3);
    ShowRightAndComplete();
  }

  Ref<Node> paizinv;
  Vec2 startPos{0};
};
REGISTER_COMPONENT(GameLevel1012);

}  // namespace Tolvan
