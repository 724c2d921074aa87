#include "engine/animation/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// Her throw falls short of the hoop in the elephant's trunk. A brisk swipe to the left stretches the trunk, and the
// next throw takes the second path, which ends in the hoop where the trunk has brought it.
class GameLevel1110 final : public BaseGameMode {
  static constexpr float kStretchedWidth = 428;
  static constexpr float kEase = 0.4f;

  void InitEvent() override {
    BtnFire = Require<AButton>("bg/BtnFire");
    BtnFire->SetClickCallback(this, &GameLevel1110::OnClickFire);
    Obj_pos1 = Require("bg/Obj_pos1");
    Obj_pos2 = Require("bg/Obj_pos2");
    Obj_lanban = Require("bg/Obj_lanban");
    Obj_kuang = Require("bg/Obj_lanban/Obj_kuang");
    Obj_role2 = Require("bg/Obj_role2");
    Obj_role1 = Require("bg/Obj_role1");
    Obj_boll = Require("bg/Obj_pos1/boll");
    RctLanban = Obj_lanban;
    Obj_boll2 = Require("bg/Obj_pos2/boll");
    Obj_boll2->Add<TriggerComponent>().triggerEnterCb = {this, &GameLevel1110::TriggerEnter};
    swipe = Obj_lanban->Add<DragItemX>();
    swipe->distance = -20;
    swipe->isRevers = true;
    swipe->onDragCB = {this, [this] {
                         if (swipe->dataValue.x < 0 && !isPlay) isAuto = true;
                       }};
    for (Node* point : Obj_pos1->Children()) posList.push_back(point->anchoredPosition);
    for (Node* point : Obj_pos2->Children()) posList2.push_back(point->anchoredPosition);
  }

  // Goes on after the win, so that the trunk is always seen to finish stretching.
  void OnFrame() override {
    BaseGameMode::OnFrame();
    if (!isAuto) return;
    const Vec2 size = RctLanban->Size();
    RctLanban->SetSize({size.x + (kStretchedWidth - size.x) * kEase, size.y});
  }

  void OnClickFire() {
    if (isPlay) return;
    PlayAnimation(isAuto ? 2 : 1);
  }

  void PlayAnimation(int path) {
    isPlay = true;
    Obj_role1->SetActive(false);
    Obj_role2->SetActive(true);
    Node& ball = path == 2 ? *Obj_boll2 : *Obj_boll;
    ball.SetActive(true);
    Tweens::LocalPath(ball, path == 2 ? posList2 : posList, path == 2 ? 2.f : 3.f)
        .Ease(Ease::OutSine)
        .OnComplete({this, &GameLevel1110::EndShot});
  }

  void EndShot() {
    const Vec2 rest = Require("bg/Obj_boll").Position();
    for (Node* ball : {Obj_boll.Get(), Obj_boll2.Get()}) {
      ball->SetActive(false);
      ball->SetPosition(rest);
    }
    isPlay = false;
    Obj_role2->SetActive(false);
    Obj_role1->SetActive(true);
    if (!isAuto) ShowError();
  }

  void ShowError() { ShowWrongAt(*Obj_boll); }

  // Only the first time through the hoop counts.
  void TriggerEnter(Collider& other) {
    if (other.Name() != "Obj_kuang" || !Win()) return;
    Utils::PlayAudio("other/lanqiu");
    Utils::PlayAudio("Level1110/toot");
    Require<ClipAnimation>().Play();
    CompleteAfter(1);
  }

  Ref<Node> Obj_pos1, Obj_pos2, Obj_lanban, Obj_kuang, Obj_role2, Obj_role1, Obj_boll;
  Ref<Node> RctLanban;
  std::vector<Vec2> posList, posList2;
  bool isAuto = false;
  bool isPlay = false;
  Ref<AButton> BtnFire;
  Ref<Node> Obj_boll2;
  Ref<DragItemX> swipe;
};
REGISTER_COMPONENT(GameLevel1110);

}  // namespace Tolvan
