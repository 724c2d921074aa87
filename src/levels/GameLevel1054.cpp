/*
 * A kick scores only if its side matches the one opened by rolling the goal away. Dragging the
 * goal far enough fixes that side for good, and each kick then plays the ball's animation while a
 * coroutine changes the pose of the figure. When the ball's animation completes, everything
 * returns to idle and the next kick is allowed.
 */
#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// An octopus covers the whole goal, but the goal is on wheels: roll it aside and shoot that way.
class GameLevel1054 final : public BaseGameMode {
  enum class Side { None, Left, Right };

  void InitEvent() override {
    SkeletonBoll = Require<SkeletonView>("SkeleonBoll");
    SkeletonBoll->Play("animation", true);
    Require<AButton>("BtnLeft").SetClickCallback(this, [this] { Kick(Side::Left); });
    Require<AButton>("BtnRight").SetClickCallback(this, [this] { Kick(Side::Right); });
    dragItemPosX = Require("bg/kuang").Add<DragItemPosXNotBack>();
    dragItemPosX->onDragCB = {this, &GameLevel1054::AutoMove};
  }

  void AutoMove() {
    Node& kuang = dragItemPosX->GetNode();
    const float x = kuang.anchoredPosition.x;
    // Strictly between -32 and 50 the goal stays under the finger. At -32 or less it slides on to
    // -109, and at 50 or more to 109.
    if (x > -32 && x < 50) return;
    openSide = x < 0 ? Side::Left : Side::Right;
    // With the drag off, the finger no longer competes with the slide and the open side cannot
    // change again.
    dragItemPosX->SetEnabled(false);
    Tweens::LocalMoveX(kuang, x < 0 ? -109 : 109, 0.5f);
  }

  void Kick(Side side) {
    if (isPlay || IsWon()) return;
    isPlay = true;
    // Until the goal has been moved openSide is None, which neither button passes, so every shot
    // misses.
    const bool goal = side == openSide;
    // The animations are of a shot to the left.
    SkeletonBoll->GetNode().scale.x = side == Side::Left ? 1 : -1;
    SkeletonBoll->Play(goal ? "animation3" : "animation2").OnComplete({this, &GameLevel1054::SetIsFinish});
    Utils::PlayAudio("other/football");
    RunRoutine(WaitExcute(Require(side == Side::Left ? "Role/left" : "Role/right"), goal));
    if (goal) {
      Win();
      CompleteAfter(1);
    } else {
      CallLater([this] { ShowWrongAt(SkeletonBoll->GetNode()); }, 1);
    }
  }

  Routine WaitExcute(Ref<Node> pose, bool goal) {
    co_await Seconds(0.5f);
    ShowPose(*pose);
    // Each pose has two versions: child 0 for a goal, child 1 for a miss.
    ShowOnlyChild(*pose, goal ? 0 : 1);
  }

  void SetIsFinish() {
    SkeletonBoll->Play("animation", true);
    ShowPose(Require("Role/role1"));
    // This runs after a goal too, but there IsWon() keeps further kicks out.
    isPlay = false;
  }

  static void ShowPose(Node& pose) { ShowOnlyChild(*pose.Parent(), pose.SiblingIndex()); }

  Ref<SkeletonView> SkeletonBoll;
  Ref<DragItemPosXNotBack> dragItemPosX;
  Side openSide = Side::None;
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1054);

}  // namespace Tolvan
