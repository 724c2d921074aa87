#include "engine/animation/ClipAnimation.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The family's room at the inn. A little ghost peeks from behind the wardrobe and the lamp blinks; six finds in, Dad is
// gone, his phone buzzes, and the wardrobe can be opened at last.
class SceneThird1034 final : public SceneObjectBase {
  static constexpr int kFindsBeforeDadHides = 6;
  // Clues by their place among the items.
  static constexpr size_t kTeddy = 0, kBook = 4, kPrints = 6, kPip = 7, kWisps = 8, kPhone = 9;
  static constexpr float kFirstBlink = 2, kBlinkPeriod = 1, kLightOnSeconds = 0.5f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_baba = Bg("images/baba");
    BtnGui = Bg<AButton>("BtnGui");
    BtnMask = Require<AButton>("BtnMask");
    SkeletonSHouji = Require<SkeletonView>("SkeletonSHouji");
    bones = Bg("bones");
    Obj_deng2 = Bg("images/Obj_deng2");
    Obj_guang = Bg("images/Obj_guang");
    Obj_jiaoyin = Bg("images/Obj_jiaoyin");
    Obj_men = Bg("images/Obj_men");
    Obj_guihuo = Bg("images/Obj_guihuo");
    Obj_shouji = Bg("Obj_shouji");

    if (auto* ghost = Ghost()) ghost->Play("animation");
    Bg<ClipAnimation>("images/hua/Obj_yan").Play();
    BtnGui->SetClickCallback(this, &SceneThird1034::ClickCabinet);
    if (Node* teddy = ItemAt(kTeddy)) teddy->Require<AButton>().onClick.Add(this, &SceneThird1034::FirstFind);
    BtnMask->SetClickCallback(this, &SceneThird1034::ClickMask);
    if (Node* phone = ItemAt(kPhone)) phone->Require<AButton>().onClick.Add(this, &SceneThird1034::ClickPhone);
    // The prints and the lights are drawn apart from their clear clues: once found, they leave the picture too.
    for (auto [index, shown] : {std::pair{kPrints, Obj_jiaoyin}, std::pair{kWisps, Obj_guihuo}})
      if (Node* item = ItemAt(index)) item->Require<AButton>().onClick.Add(this, [shown] { shown->SetActive(false); });
  }

  void ExcuteOtherEvent() override {
    SceneObjectBase::ExcuteOtherEvent();
    CallRepeating(&SceneThird1034::Play, kFirstBlink, kBlinkPeriod);
  }

  void Play() {
    StopRoutine(blink);
    blink = RunRoutine(PlayAni());
  }

  Routine PlayAni() {
    Obj_guang->SetActive(true);
    Obj_deng2->SetActive(false);
    co_await Seconds(kLightOnSeconds);
    Obj_guang->SetActive(false);
    Obj_deng2->SetActive(true);
  }

  // Held shut from inside until Dad has gone to hide in it.
  void ClickCabinet() {
    if (FoundCount() < kFindsBeforeDadHides) {
      Utils::PlayAudio("story/knock");
      PropAnswers::Shake(Bg("Wardrobe"));
      PropAnswers::Shake(BtnGui->GetNode());
      return;
    }
    Utils::PlayAudio("story/creak");
    BtnGui->GetNode().SetActive(false);
    Obj_men->SetActive(true);
    if (Node* ghost = ChildAt(bones, 0)) ghost->SetActive(false);
    if (Node* pip = ItemAt(kPip)) Reveal(*pip);
  }

  // The ghost has been spotted: it ducks behind the wardrobe, and a corner of its sheet shows in the door.
  void FirstFind() {
    if (!std::exchange(isFirst, false)) return;
    Utils::PlayAudio("Level4034/giggle");
    BtnGui->Require<Image>().SetEnabled(true);
    if (auto* ghost = Ghost()) ghost->Play("animation2");
  }

  void ClickPhone() {
    if (Node* phone = ItemAt(kPhone)) Reveal(*phone);
    BtnMask->GetNode().SetActive(true);
    SkeletonSHouji->GetNode().SetActive(true);
    SkeletonSHouji->Play("animation");
  }

  void ClickMask() {
    BtnMask->GetNode().SetActive(false);
    SkeletonSHouji->GetNode().SetActive(false);
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    if (FoundCount() != kFindsBeforeDadHides) return;
    Utils::PlayAudio("Level4034/buzz");
    Obj_shouji->SetActive(true);
    if (Node* buzz = ChildAt(Obj_shouji, 0)) buzz->Require<SkeletonView>().Play("animation", true);
    RevealAt(kPhone);
    Obj_guihuo->SetActive(true);
    RevealAt(kWisps);
    Obj_jiaoyin->SetActive(true);
    RevealAt(kPrints);
    Obj_baba->SetActive(false);
    if (Node* book = ItemAt(kBook)) book->SetActive(false);
  }

  void RevealAt(size_t index) {
    if (Node* item = ItemAt(index)) Reveal(*item);
  }

  SkeletonView* Ghost() const {
    Node* ghost = ChildAt(bones, 0);
    return ghost ? &ghost->Require<SkeletonView>() : nullptr;
  }

  Ref<Node> Obj_baba, bones, Obj_deng2, Obj_guang, Obj_jiaoyin, Obj_men, Obj_guihuo, Obj_shouji;
  Ref<AButton> BtnGui, BtnMask;
  Ref<SkeletonView> SkeletonSHouji;
  RoutineId blink = RoutineId::None;
  bool isFirst = true;
};

REGISTER_COMPONENT(SceneThird1034);

}  // namespace Tolvan
