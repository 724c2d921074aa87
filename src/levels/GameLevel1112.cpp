#include <algorithm>

#include "engine/animation/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/movers/SteadyMovers.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// The rain cloud drifts faster than the girl walks home, and rains all the way. Hold the cloud back while she is still
// ahead of it, and keep holding until she is in at the door.
class GameLevel1112 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Field("timeScale", &GameLevel1112::timeScale);
  }

  // Puts away the drops that have reached the ground, for the next ones.
  void Collect() {
    std::erase_if(BulleList, [this](const Ref<Node>& bullet) {
      if (!bullet) return true;
      if (bullet->anchoredPosition.y >= -192) return false;
      bullet->SetActive(false);
      if (auto* move = bullet->Get<BulletMove>()) move->SetEnabled(false);
      BulletPool.push_back(bullet);
      return true;
    });
  }

  // Seconds between drops.
  float timeScale = 0.4f;

 private:
  void InitEvent() override {
    BtnPlay = Require<AButton>("BtnPlay");
    BtnPlay->SetClickCallback(this, &GameLevel1112::Play);
    BtnStop = Require("bg/SkeletonKeji").Add<LongPressButton>();
    BtnStop->transition = Button::Transition::Squash;
    BtnStop->my_longPressTime = 0;
    BtnStop->SetClickCallback(this, &GameLevel1112::ClickStop);
    BtnStop->SetPinterUpCb({this, &GameLevel1112::UpStop});
    SkeletonKeji = Require<SkeletonView>("bg/SkeletonKeji");
    SkeletonNan = Require<SkeletonView>("bg/SkeletonNan");
    Obj_creatPos = Require("bg/SkeletonKeji/Obj_creatPos");
    Obj_state2 = Require("bg/Obj_state2");
    Obj_shi = Require("bg/Obj_shi");
    SkeletonNan->GetNode().Add<TriggerComponent>().SetEnterCallBack({this, &GameLevel1112::TriggerEnter});
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    Collect();
  }

  void Play() {
    if (std::exchange(isPlay, true)) return;
    SkeletonNan->Play("animation", true);
    Tweens::LocalMoveX(SkeletonNan->GetNode(), -411, dur2);
    SkeletonKeji->Play("animation", true);
    Tweens::LocalMoveX(SkeletonKeji->GetNode(), -204, dur1);
    CallRepeating(&GameLevel1112::CreatBullet, 0.2f, timeScale);
    Utils::PlayAudio("Level1112/bell");
  }

  void ClickStop() { Tweens::Pause(SkeletonKeji->GetNode()); }

  // Let go, it hurries on to the end of its way. Outside a run there is no way to go on with.
  void UpStop() {
    if (!isPlay) return;
    Tweens::LocalMoveX(SkeletonKeji->GetNode(), -204, dur1 - 1);
  }

  void CreatBullet() {
    Node& bullet = GetBullet();
    if (auto* move = bullet.Get<BulletMove>())
      move->SetEnabled(true);
    else
      bullet.Add<BulletMove>();
    Utils::PlayAudio("Level1112/drip");
  }

  Node& GetBullet() {
    Ref<Node> bullet;
    if (BulletPool.empty()) {
      bullet = Obj_shi->Duplicate(&Require("bg/Obj_bullet"));
      bullet->SetActive(true);
      bullet->scale = Vec2{1};
    } else {
      bullet = BulletPool.back();
      BulletPool.pop_back();
      bullet->SetActive(true);
    }
    BulleList.push_back(bullet);
    bullet->SetPosition(Obj_creatPos->Position());
    return *bullet;
  }

  // Only a run is judged: a drop still falling after a reset, or after she is home, changes nothing.
  void TriggerEnter(Collider& other) {
    if (!isPlay || IsWon()) return;
    if (other.GetNode().name == "bg") {
      if (!Win()) return;
      Require<ClipAnimation>().Play();
      Utils::PlayAudio("Level1112/home");
      CompleteAfter(1);
      return;
    }
    Node& walker = SkeletonNan->GetNode();
    Tweens::Pause(walker);
    Tweens::Pause(SkeletonKeji->GetNode());
    Obj_state2->SetPosition(walker.Position());
    Obj_state2->SetActive(true);
    walker.SetActive(false);
    Utils::PlayAudio("Level1112/splash");
    CallLater(&GameLevel1112::ResetPos, 0.5f);
  }

  void ResetPos() {
    Node& walker = SkeletonNan->GetNode();
    Node& dropper = SkeletonKeji->GetNode();
    ShowWrongAt(walker);
    SkeletonNan->SetToSetupPose();
    SkeletonNan->ClearTrack();
    SkeletonKeji->SetToSetupPose();
    CancelCalls(&GameLevel1112::CreatBullet);
    // A release since the hit has started the cloud off again.
    Tweens::Kill(walker);
    Tweens::Kill(dropper);
    walker.anchoredPosition = {241, -221};
    dropper.anchoredPosition = {484, 141};
    walker.SetActive(true);
    Obj_state2->SetActive(false);
    isPlay = false;
  }

  Ref<Node> Obj_creatPos, Obj_state2, Obj_shi;
  Ref<SkeletonView> SkeletonKeji, SkeletonNan;
  Ref<AButton> BtnPlay;
  Ref<LongPressButton> BtnStop;
  float dur1 = 2.5f;
  float dur2 = 5;
  std::vector<Ref<Node>> BulletPool;
  std::vector<Ref<Node>> BulleList;
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1112);

}  // namespace Tolvan
