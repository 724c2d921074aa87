#include "core/audio/AudioConfig.h"
#include "mechanics/movers/SteadyMovers.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// Someone is in the clock shop at midnight. A message drops in for a moment, the curtain hides a workshop, and the
// one behind the counter peeks up only after a while; her hair buns show over it some time before.
class SceneObjectOne1020 final : public SceneObjectBase {
  static constexpr Vec2 kMessageRest{1, 121};
  static constexpr float kMessageDown = -30;
  static constexpr float kMessageSeconds = 3;
  static constexpr float kPeekSeconds = 20;
  static constexpr float kCuckooSeconds = 8;
  static constexpr float kBunsSeconds = 8;
  static constexpr float kDuckSeconds = 1.5f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_huamian = Bg("Obj_temp/Obj_huamian");
    Obj_zhizhen = Bg("Obj_temp/Obj_zhizhen");
    Obj_eyes1 = Bg("Obj_temp/Obj_eyes1");
    Obj_eyes2 = Bg("Obj_temp/Obj_eyes2");
    BtnMes = Bg<AButton>("Obj_temp/BtnMes");
    BtnLian1 = Bg<AButton>("Obj_temp/BtnLian1");
    Obj_message = Bg("Obj_mes/Obj_message");
    Obj_skeleton = Bg("Obj_skeleton");
    Btnxinxi = Bg<AButton>("Items/Btnxinxi");
    BtnYan = Bg<AButton>("Items/BtnYan");
    BtnLian = Bg<AButton>("Items/BtnLian");
    BtnNv = Bg<AButton>("Items/BtnNv");

    BtnLian1->SetClickCallback(this, &SceneObjectOne1020::OpenCurtain);
    BtnNv->SetClickCallback(this, [this] { ClickClueItem(BtnNv->GetNode()); });
    BtnMes->SetClickCallback(this, &SceneObjectOne1020::ClickBtnMes);
    BtnYan->SetClickCallback(this, &SceneObjectOne1020::ClickEyes);
    BtnLian->SetClickCallback(this, &SceneObjectOne1020::ClickMusicBox);
    Btnxinxi->SetClickCallback(this, &SceneObjectOne1020::ClickBtnxinxi);
    // The whole message is the clue: a tap on it while it still slides counts once it has stopped.
    Obj_message->Require<AButton>().SetClickCallback(this, &SceneObjectOne1020::TapMessage);
    for (const char* prop : {"Obj_temp/Alarm", "Obj_temp/Mantel", "Obj_temp/Stool"}) Rattle(Bg(prop));
    if (Node* cuckoo = ChildAt(*Obj_skeleton, 0)) Rattle(*cuckoo);
    for (const char* side : {"Weights/Left", "Weights/Right"})
      Bg<AButton>(side).SetClickCallback(this, [weight = Ref<Node>(Bg(side).Require("Weight"))] {
        Utils::PlayAudio("story/switch");
        if (!Tweens::IsTweening(*weight)) PropAnswers::Swing(*weight);
      });
    MiaPeek = Bg("Obj_temp/MiaPeek");
    MiaPeek->Require<AButton>().SetClickCallback(this, &SceneObjectOne1020::Duck);
    CallLater(&SceneObjectOne1020::ShowBuns, kBunsSeconds);
    Obj_zhizhen->Add<AutoRocate1>();
    PlayAni();
    Utils::PlayLoopAudio(AudioConfig::bg_2);
    CallLater(&SceneObjectOne1020::SetEnable, kPeekSeconds);
  }

  void OpenCurtain() {
    Obj_huamian->SetActive(true);
    BtnLian1->GetNode().SetActive(false);
    Reveal(BtnLian->GetNode());
  }

  void ClickEyes() {
    ClickClueItem(BtnYan->GetNode());
    Obj_eyes1->SetActive(false);
    Obj_eyes2->SetActive(true);
  }

  void ClickMusicBox() {
    Utils::PlayAudio(AudioConfig::bg_1);
    ClickClueItem(BtnLian->GetNode());
    Obj_huamian->SetActive(true);
  }

  // The cuckoo clock swings, and after a while its bird comes out and stays out.
  void PlayAni() {
    Node* cuckoo = ChildAt(*Obj_skeleton, 0);
    auto* skeleton = cuckoo ? cuckoo->Get<SkeletonView>() : nullptr;
    if (!skeleton) return;
    skeleton->Play("animation", true);
    skeleton->Queue("animation2", false, kCuckooSeconds);
  }

  void SetEnable() {
    MiaPeek->SetActive(false);
    Reveal(BtnNv->GetNode());
  }

  void ShowBuns() {
    if (!BtnNv->Require<Image>().IsEnabled()) MiaPeek->SetActive(true);
  }

  // She ducks behind the counter and bobs up again a moment later.
  void Duck() {
    Node& buns = MiaPeek->Require("Buns");
    if (Tweens::IsTweening(buns)) return;
    Utils::PlayAudio("story/rustle");
    Tweens::ScaleY(buns, 0.05f, 0.15f);
    Tweens::ScaleY(buns, 1, 0.3f).Delay(kDuckSeconds);
  }

  void ClickBtnMes() {
    // Once its picture has been seen, the phone has nothing new to show.
    if (FoundMessage()) {
      Utils::PlayAudio("story/nudge");
      if (!Tweens::IsTweening(BtnMes->GetNode())) PropAnswers::Shake(BtnMes->GetNode());
      return;
    }
    tappedEarly = false;
    Obj_message->SetActive(true);
    BtnMes->SetEnabled(false);
    Tweens::LocalMoveY(*Obj_message, kMessageDown, 0.3f).OnComplete({this, &SceneObjectOne1020::MessageDown});
    CallLater(&SceneObjectOne1020::CloseMessage, kMessageSeconds);
  }

  void MessageDown() {
    Reveal(Btnxinxi->GetNode());
    if (tappedEarly) ClickBtnxinxi();
  }

  void TapMessage() {
    if (Btnxinxi->Require<Image>().IsEnabled())
      ClickBtnxinxi();
    else
      tappedEarly = true;
  }

  bool FoundMessage() const {
    const auto* clue = Btnxinxi->GetNode().Get<clueItem>();
    return clue && clue->IsCollected();
  }

  void CloseMessage() {
    Obj_message->SetActive(false);
    Obj_message->anchoredPosition = kMessageRest;
    Btnxinxi->Require<Image>().SetEnabled(false);
    BtnMes->SetEnabled(true);
  }

  void ClickBtnxinxi() {
    if (FoundMessage()) return;
    ClickClueItem(Btnxinxi->GetNode());
    CallLater(&SceneObjectOne1020::CloseItem, 1.2f);
  }

  // Read, the message has nothing more to show and goes at once.
  void CloseItem() {
    Btnxinxi->GetNode().SetActive(false);
    CloseMessage();
  }

  Ref<Node> Obj_huamian, Obj_zhizhen, Obj_eyes1, Obj_eyes2, Obj_message, Obj_skeleton, MiaPeek;
  Ref<AButton> BtnMes, BtnLian1, Btnxinxi, BtnYan, BtnLian, BtnNv;
  bool tappedEarly = false;
};

REGISTER_COMPONENT(SceneObjectOne1020);

}  // namespace Tolvan
