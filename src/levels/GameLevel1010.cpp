/*
 * Judges where the cloud is let go. Dragging it changes the sun to its second look; a release near
 * the sun wins and starts the rain scene, and one elsewhere undoes the change and sends the cloud
 * home. Taps on the man, and drags of either person, bring the wrong mark.
 */
#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// He is too shy to walk over, but he has an umbrella: cover the sun with the cloud. Pushing either of them is wrong.
class GameLevel1010 final : public BaseGameMode {
  void InitEvent() override {
    for (auto name : {"juesenan1", "juesenv1"})
      Require(name).Add<DragItemPosX>().SetOnEndDragListener(
          {this, [this, name] { ShowWrongAt(RightOf(Require(name))); }});
    WireButtons(Require("juesenan1"), {this, [this](Node& man) { ShowWrongAt(man); }});
    yun = Require("yun");
    dragItem = yun->Add<DragItemToPosition>();
    dragItem->SetOnDragListener({this, [this] { Swap("taiyang1", "taiyang2"); }});
    dragItem->SetOnEndDragListener({this, &GameLevel1010::RefreshPanel});
  }

  // The cloud was let go.
  void RefreshPanel() {
    // The reach applies to both sides: with the sun at (200, 300), the cloud counts from (150,
    // 260) to (250, 340).
    const Vec2 sun = Require("taiyang2").anchoredPosition, reach{50, 40};
    if (!Rect{sun - reach, sun + reach}.Contains(yun->anchoredPosition)) {
      Swap("taiyang2", "taiyang1");
      dragItem->ResetPosition();
    } else if (MarkWon()) {
      yun->anchoredPosition = sun;
      // Ends dragging, so the cloud cannot be taken off the sun while the rain scene runs.
      dragItem->SetEnabled(false);
      RunRoutine(ShareUmbrella());
    }
  }

  Routine ShareUmbrella() {
    Utils::PlayAudio("Level1010/rain");
    Require("yu").SetActive(true);
    Require("san1").SetActive(false);
    Swap("juesenan1", "juesenan2");
    CallRepeating(&GameLevel1010::ChangeImage, 0.2f, 0.2f);
    co_await Seconds(1);
    Tweens::LocalMoveX(Require("juesenan2"), 27, 0.5f).Ease(Ease::OutBack).OnComplete({this, &GameLevel1010::ShowLove});
    // The move is not awaited. This wait has the same length, so she changes at about the moment
    // he arrives and ShowLove runs.
    co_await Seconds(0.5f);
    Swap("juesenv1", "juesenv2");
    OnGameEnd();
    co_await Seconds(2);
    ShowRightAndComplete();
  }

  void ShowLove() {
    for (auto name : {"kuang", "aixin"}) Require(name).SetActive(true);
    Require<SkeletonView>("kuang").Play("animation");
    Require<SkeletonView>("aixin").Play("animation", true);
  }

  void ChangeImage() { rain.Step(Require("yu")); }

  Ref<Node> yun;
  Ref<DragItemToPosition> dragItem;
  FrameCycle rain;
};
REGISTER_COMPONENT(GameLevel1010);

}  // namespace Tolvan
