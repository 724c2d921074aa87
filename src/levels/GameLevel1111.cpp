#include "engine/animation/ClipAnimation.h"
#include "levels/families/PathShotLevel.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// Her throws fall short. A brisk swipe up makes her teammate put his hand up; the next throw takes the second path,
// off his hand and through the hoop, and that throw wins when it lands.
class GameLevel1111 final : public PathShotLevel {
  static constexpr float kTallHeight = 146;

 public:
  GameLevel1111() : PathShotLevel({.hoop = "bg/Obj_kuang", .path1Seconds = 2, .path2Seconds = 1}) {}

 private:
  void InitEvent() override {
    PathShotLevel::InitEvent();
    Obj_lanban = Require("bg/Obj_lanban");
    Obj_hand = Require("bg/role3/Obj_hand");
    swipe = Obj_hand->Add<DragItemY1>();
    swipe->distance = 5;
    swipe->onDragCB = {this, &GameLevel1111::OnSwipe};
  }

  // Only a brisk swipe upward counts, and only once.
  void OnSwipe() {
    if (swipe->dataValue.y <= 0 || isPlay) return;
    isAuto = true;
    swipe->SetEnabled(false);
    Require("bg/role3/Rig/Body/ArmR").SetActive(false);
    Obj_hand->Require("Hand").SetActive(true);
    Obj_hand->Require("Arm").SetActive(true);
    Utils::PlayAudio("Level1111/ooh");
  }

  // Goes on after the win, so that the hand is always seen to go all the way up.
  void OnFrame() override {
    PathShotLevel::OnFrame();
    if (!isAuto) return;
    const Vec2 size = Obj_hand->Size();
    Obj_hand->SetSize({size.x, EaseToward(size.y, kTallHeight)});
  }

  void OnHoop() override { Utils::PlayAudio("other/lanqiu"); }

  void OnShotEnded() override {
    if (!isAuto) return Utils::PlayAudio("Level1111/bounce");
    if (!Win()) return;
    // The ball that went in lies under the hoop; it is not back in her hands.
    Require("bg/Obj_role1/Ball").SetActive(false);
    Node& scored = Require("bg/Obj_pos2/boll");
    scored.anchoredPosition = Require("bg/Obj_pos2").Children().back()->anchoredPosition;
    scored.SetActive(true);
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1111/cheer");
    CompleteAfter(1);
  }

  Ref<Node> Obj_lanban, Obj_hand;
  Ref<DragItemY1> swipe;
};
REGISTER_COMPONENT(GameLevel1111);

}  // namespace Tolvan
