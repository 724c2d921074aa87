/*
 * Pressing the area brings up the mask node at its position, dragging moves it with the finger and
 * letting go hides it. While it is shown, a check on every frame compares its x with two marker
 * nodes, hides the rain between them and runs a clock that has to reach 2 in one unbroken stay.
 * The press callbacks and the frame check share that clock.
 */
#include "levels/Level.h"
#include "mechanics/press/PressDragButtons.h"

namespace Tolvan {

// Everything that might keep the rain off the puppy has holes in it. The player's own hand, held over him, has none.
class GameLevel1037 final : public BaseGameMode {
  void InitEvent() override {
    mask = Require("mask");
    xiayu = Require("xiayu");
    xiayu->Require<SkeletonView>().Play("animation", true);
    preBtn = Require("ClickArea").Add<PressBtnTwo>();
    preBtn->my_longPressTime = 0;
    preBtn->cb = {this, &GameLevel1037::OnLongPress};
    preBtn->onDragCB = {this, [this](Vec2 finger) { mask->SetPosition(finger); }};
    preBtn->cb2 = {this, &GameLevel1037::OnLongPressUp};
    for (const auto& item : WireButtons(Require("Items"), {this, [this](Node& item) { ShowWrongAt(item); }}))
      item->GetNode().Add<DragItem>();
    CallRepeating(&GameLevel1037::ChangeImage, 0.2f, 0.2f);
  }

  void ChangeImage() { drizzle.Step(Require("yuObj")); }

  void OnLongPress() {
    mask->SetPosition(preBtn->GetWorldPosition());
    mask->SetActive(true);
  }

  void OnLongPressUp() {
    // Once the level is won, lifting the finger must neither hide the hand nor bring the rain
    // back.
    if (IsWon()) return;
    mask->SetActive(false);
    xiayu->SetActive(true);
    time.Reset();
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    if (IsWon() || !mask->IsActive()) return;
    const float x = mask->anchoredPosition.x;
    // Only x counts, ends included: with markers at -50 and 50, a hand at 50 shelters and one at
    // 51 does not, whatever its height.
    const bool sheltered = x >= Require("pos1").anchoredPosition.x && x <= Require("pos2").anchoredPosition.x;
    xiayu->SetActive(!sheltered);
    sheltered ? time.Tick() : time.Reset();
    if (time.HasReached(2) && Win()) Success();
  }

  void Success() {
    Require("cat1").SetActive(false);
    Require("cat2").SetActive(true);
    ShowRightAndCompleteAt(Below(Require("cat2")));
  }

  Ref<Node> mask, xiayu;
  Ref<PressBtnTwo> preBtn;
  FrameCycle drizzle;
  // For how long the puppy has been sheltered.
  FrameClock time;
};
REGISTER_COMPONENT(GameLevel1037);

}  // namespace Tolvan
