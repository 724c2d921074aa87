/*
 * Turns night into morning when the moon is dragged low enough. RefreshPanel tests its height
 * during the drag, so the win can come before the finger lifts. From there the steps are chained:
 * the moon sinks, the sun rises, and then Success changes the figures and completes the level.
 */
#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// Pull the moon down and it is morning: the wolf is a puppy and the ghost a sheet off the washing line.
class GameLevel1015 final : public BaseGameMode {
  static constexpr float kMoonSetsBelow = 36;

  void InitEvent() override {
    WireButtons(GetNode(), {this, [this](Node& node) { ShowWrongAt(node); }});
    for (auto path : {"chaoren", "state1/lang", "state1/gui"}) Require<SkeletonView>(path).Play("animation", true);
    yueliang = Require("state1/bg1/yueliang");
    dragItem = yueliang->Add<DragItemY>();
    dragItem->SetOnDragListener({this, &GameLevel1015::RefreshPanel});
    dragItem->SetOnEndDragListener({this, &GameLevel1015::OnDrag});
  }

  // The moon has moved.
  void RefreshPanel() {
    // A height of exactly 36 is not low enough. MarkWon comes second so that a moon still too high
    // does not win.
    if (yueliang->anchoredPosition.y >= kMoonSetsBelow || !MarkWon()) return;
    Tweens::LocalMoveY(yueliang, -110, 0.5f).OnComplete({this, &GameLevel1015::RaiseSun});
  }

  // It was let go.
  void OnDrag() {
    // After a win the moon must not be reset, as that would work against the tween that is setting
    // it.
    if (!IsWon()) dragItem->ResetPosition();
  }

  void RaiseSun() {
    yueliang->SetActive(false);
    Tweens::LocalMoveY(Require("state1/bg1/taiyang"), 184, 0.8f).OnComplete({this, [this] { RunRoutine(Success()); }});
  }

  Routine Success() {
    OnGameEnd();
    co_await Seconds(0.5f);
    Utils::PlayAudio("other/15");
    Require<SkeletonView>("chaoren").SetSkin("liang");
    Require<SkeletonView>("chaoren").Play("brave", true);
    Require("state1/state2").SetActive(true);
    Require("bianfu").SetActive(false);
    for (auto path : {"state1/lang", "state1/gui"}) {
      auto& monster = Require<SkeletonView>(path);
      monster.Play("animation2");
      // Queued rather than played, so that it follows animation2 instead of replacing it.
      monster.Queue("animation3", true);
    }
    co_await Seconds(1.5f);
    Tweens::LocalMove(Require("state1/gui"), {637, 301}, 2);
    // As long as the ghost's move, so the right mark waits for it to arrive.
    co_await Seconds(2);
    ShowRightAndComplete();
  }

  Ref<Node> yueliang;
  Ref<DragItemY> dragItem;
};
REGISTER_COMPONENT(GameLevel1015);

}  // namespace Tolvan
