#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// He cannot sleep because his sheep will not jump: swipe three of them over the fence.
class GameLevel1009 final : public BaseGameMode {
  static constexpr float kSwipe = -8;
  static constexpr int kSheep = 3;

  void InitEvent() override {
    Skeletonani = Require<SkeletonView>("Top/animation");
    countTxt = Require<Label>("Bottom/count");
    SetIsFinish();
    ShowCount();
    dragItem = Require("Top").Add<DragItemX>();
    dragItem->SetDistance(kSwipe);
    dragItem->SetForward(true);
    dragItem->SetOnEndDragListener({this, &GameLevel1009::PlayAnimation});
    WireButtons(Require("Bottom/role1"), {this, [this](Node& boy) { ShowWrongAt(RightOf(boy)); }});
  }

  // The next sheep steps up.
  void SetIsFinish() {
    isfinish = true;
    Skeletonani->Play("animation", true);
  }

  void PlayAnimation() {
    const bool isLast = dragItemCount == kSheep - 1;  // By then any nudge will do.
    if (!isfinish || (!isLast && dragItem->dataValue.x > kSwipe)) return;
    isfinish = false;
    ++dragItemCount;
    ShowCount();
    if (isLast) return FallAsleep();
    Skeletonani->Play("animation2").OnComplete({this, &GameLevel1009::SetIsFinish});
    Skeletonani->speed = 2;
    CallLater([] { Utils::PlayAudio("other/mie"); }, 0.3f);
  }

  void ShowCount() { countTxt->SetText(fmt::format("{}/{}", dragItemCount, kSheep)); }

  void FallAsleep() {
    Win();
    Skeletonani->Play("animation2", true);
    Require("Bottom/role1").SetActive(false);
    Require("Bottom/role2").SetActive(true);
    countTxt->GetNode().SetActive(false);
    rightItem->GetNode().SetPosition(Require("rightpos").Position());
    CompleteAfter(1.5f);
  }

  Ref<SkeletonView> Skeletonani;
  Ref<Label> countTxt;
  Ref<DragItemX> dragItem;
  int dragItemCount = 0;
  // No sheep is in the air.
  bool isfinish = true;
};
REGISTER_COMPONENT(GameLevel1009);

}  // namespace Tolvan
