/*
 * Three independent buttons run the level: only the octopus can finish it, from its third accepted
 * tap on, while the other two give wrong marks. Two flags keep taps apart, isPlay for the
 * octopus's animation and isLuo for whether the coconut is down. The ending is a chain of timed
 * calls booked in one go by the winning tap.
 */
#include "levels/Level.h"

namespace Tolvan {

// The helicopter cannot read the SOS in the sand while an octopus sunbathes on it. Three shoos send the octopus out to
// sea and bring the helicopter. The lifebuoy is wrong; the coconut falls at one tap and is put back, wrongly, at the
// next.
class GameLevel1087 final : public BaseGameMode {
  void InitEvent() override {
    Btn_wuzei = Require<AButton>("SkeletonZhangyu/Btn_wuzei");
    Btn_jiushengquan = Require<AButton>("Btn_jiushengquan");
    Btn_yezi = Require<AButton>("Btn_yezi");
    SkeletonWuzei = Require<SkeletonView>("SkeletonZhangyu");
    SkeletonFeiji = Require<SkeletonView>("SkeletonZhishengji");
    role1 = Require("Obj_role1");
    role2 = Require("Obj_role2");
    Btn_wuzei->SetClickCallback(this, &GameLevel1087::ClickBtn_wuzei);
    Btn_jiushengquan->SetClickCallback(this, &GameLevel1087::ClickBtn_jiushengquan);
    Btn_yezi->SetClickCallback(this, &GameLevel1087::ClickBtn_yezi);
    SkeletonWuzei->Play("animation", true);
    SkeletonFeiji->Play("animation", true);
  }

  // Each shoo moves the octopus one step along; it sulks there until the next.
  void ClickBtn_wuzei() {
    // Taps during a shoo are dropped, not counted; the completion callback below lets them through
    // again.
    if (isPlay) return;
    isPlay = true;
    ++curIndex;
    if (curIndex > 2 && Win()) {
      // All times run from the winning tap: the helicopter starts at 1 s and flies for 0.5 s, so
      // the roles swap at 1.5 s as it arrives, and the level completes at 2.5 s.
      CallLater(&GameLevel1087::PlayAnimation, 1);
      CallLater(&GameLevel1087::SwitchRole, 1.5f);
      CallLater(&GameLevel1087::Success, 2.5f);
    }
    Node& octopus = Btn_wuzei->GetNode();
    Tweens::LocalMoveX(octopus, octopus.anchoredPosition.x - 160, 0.5f);
    SkeletonWuzei->SetToSetupPose();
    SkeletonWuzei->ClearTrack();
    static constexpr const char* shoo[] = {"animation2", "animation4", "animation6"};
    static constexpr const char* after[] = {"animation3", "animation5", "animation7"};
    // Taps 1, 2 and 3 give steps 0, 1 and 2; a fourth would give 2 again, which keeps the index
    // inside both three-entry tables.
    const int step = std::min(curIndex, 3) - 1;
    SkeletonWuzei->Play(shoo[step]).OnComplete({this, [this, next = after[step]] {
                                                  SkeletonWuzei->Queue(next, true);
                                                  isPlay = false;
                                                }});
    Utils::PlayAudio(curIndex > 2 ? "Level1087/splash" : "Level1087/huff");
  }

  void ClickBtn_jiushengquan() { ShowWrongAt(Btn_jiushengquan->GetNode()); }

  void ClickBtn_yezi() {
    Node& coconut = Btn_yezi->GetNode();
    if (isLuo) {
      coconut.SetLocalPosition({84.12f, 221.05f});
      ShowWrongAt(coconut);
      isLuo = false;
      return;
    }
    // The button stays off until the coconut lands, about 0.7 s later: 0.3 s of swinging within a
    // 0.4 s wait, then a 0.3 s fall. A tap in between would book a second fall.
    Btn_yezi->SetEnabled(false);
    Tweens::Rotate(coconut, -8, 0.15f).OnComplete({this, [this] { Tweens::Rotate(Btn_yezi->GetNode(), 8, 0.15f); }});
    CallLater(&GameLevel1087::PlayAniYezi, 0.4f);
  }

  void PlayAniYezi() {
    Tweens::LocalMoveY(Btn_yezi->GetNode(), -12, 0.3f).OnComplete({this, [this] {
                                                                     Btn_yezi->SetEnabled(true);
                                                                     // Set only on landing, so the next tap takes the
                                                                     // put-back branch.
                                                                     isLuo = true;
                                                                     Utils::PlayAudio("Level1087/bump");
                                                                   }});
  }

  void PlayAnimation() {
    Tweens::LocalMoveX(SkeletonFeiji->GetNode(), -167, 0.5f);
    Utils::PlayAudio("Level1087/rotor");
  }

  void SwitchRole() {
    role1->SetActive(false);
    role2->SetActive(true);
  }

  void Success() { ShowRightAndComplete(); }

  Ref<AButton> Btn_wuzei, Btn_jiushengquan, Btn_yezi;
  Ref<SkeletonView> SkeletonWuzei, SkeletonFeiji;
  Ref<Node> role1, role2;
  int curIndex = 0;
  bool isPlay = false;
  bool isLuo = false;
};
REGISTER_COMPONENT(GameLevel1087);

}  // namespace Tolvan
