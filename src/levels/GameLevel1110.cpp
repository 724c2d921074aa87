#include "engine/animation/ClipAnimation.h"
#include "levels/families/PathShotLevel.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// Her throw falls short of the hoop in the robot's hand. A brisk swipe to the left stretches the arm, and the
// next throw takes the second path, which ends in the hoop where the arm has brought it.
class GameLevel1110 final : public PathShotLevel {
  static constexpr float kStretchedWidth = 428;

 public:
  GameLevel1110() : PathShotLevel({.hoop = "bg/Obj_lanban/Obj_kuang", .path1Seconds = 3, .path2Seconds = 2}) {}

 private:
  void InitEvent() override {
    PathShotLevel::InitEvent();
    Obj_lanban = Require("bg/Obj_lanban");
    swipe = Obj_lanban->Add<DragItemX>();
    swipe->distance = -20;
    swipe->isRevers = true;
    swipe->onDragCB = {this, &GameLevel1110::OnSwipe};
  }

  void OnSwipe() {
    if (swipe->dataValue.x >= 0 || isPlay || isAuto) return;
    isAuto = true;
    Utils::PlayAudio("Level1110/stretch");
  }

  // Goes on after the win, so that the arm is always seen to finish stretching.
  void OnFrame() override {
    PathShotLevel::OnFrame();
    if (!isAuto) return;
    const Vec2 size = Obj_lanban->Size();
    Obj_lanban->SetSize({EaseToward(size.x, kStretchedWidth), size.y});
  }

  // Only the first time through the hoop counts.
  void OnHoop() override {
    if (!Win()) return;
    Utils::PlayAudio("other/lanqiu");
    Utils::PlayAudio("Level1110/beep");
    Require<ClipAnimation>().Play();
    CompleteAfter(1);
  }

  Ref<Node> Obj_lanban;
  Ref<DragItemX> swipe;
};
REGISTER_COMPONENT(GameLevel1110);

}  // namespace Tolvan
