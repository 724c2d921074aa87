/*
 * Lets the player slide the picture aside and pull the plug behind it, by a tap or a drag. The two
 * drags are separate: the one on Content sets isFinish, and the one on the plug wins. The winning
 * routine reads isFinish to choose which figure to show, then slides the picture back.
 */
#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The fan has no switch. Its cord leads out of the picture, which slides aside to show the plug.
class GameLevel1008 final : public BaseGameMode {
  static constexpr float kSwipe = 8;

  void InitEvent() override {
    Content = Require("Content");
    Content->Require<SkeletonView>("SkeletonFengshan").Play("animation", true);
    for (auto name : {"mao", "zhong", "juese1"})
      WireButtons(Content->Require(name), {this, [this](Node& node) { ShowWrongAt(Below(node)); }});

    Node& plug = Content->Require("chatou");
    plug.Require<AButton>().SetClickCallback(this, &GameLevel1008::RefreshPanel);
    plug.Add<DragItemX>().SetOnEndDragListener({this, &GameLevel1008::RefreshPanel});

    dragItem = Content->Add<DragItemX>();
    dragItem->SetDistance(kSwipe);
    dragItem->SetOnEndDragListener({this, &GameLevel1008::UpdatePosition});
  }

  void UpdatePosition() {
    // A value of exactly 8 is still too small, and so is a negative one. Once the picture is
    // aside, further swipes are ignored.
    if (isFinish || dragItem->dataValue.x <= kSwipe) return;
    // The flag waits for the end of the quarter-second slide, so a plug pulled during it still
    // counts as not slid.
    SlideTo(120).OnComplete({this, [this] { isFinish = true; }});
  }

  Tween SlideTo(float x) { return Tweens::LocalMoveX(Content, x, 0.25f).Ease(Ease::OutBack); }

  // The plug is pulled.
  void RefreshPanel() {
    if (Win()) RunRoutine(Success());
  }

  Routine Success() {
    Utils::PlayAudio("other/bo");
    Content->Require("juese1").SetActive(!isFinish);
    Content->Require("juese2").SetActive(isFinish);
    Content->Require<SkeletonView>("SkeletonFengshan").Play("animation2", true);
    for (auto name : {"juese1", "mao"}) Content->Require<SkeletonView>(name).Play("calm");
    co_await Seconds(1);
    SlideTo(0);
    // Leaves the slide back time to finish before the right mark.
    co_await Seconds(0.5f);
    ShowRightAndComplete();
  }

  Ref<Node> Content;
  Ref<DragItemX> dragItem;
  // The picture has slid aside.
  bool isFinish = false;
};
REGISTER_COMPONENT(GameLevel1008);

}  // namespace Tolvan
