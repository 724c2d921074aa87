#include "core/audio/AudioConfig.h"
#include "mechanics/movers/SteadyMovers.h"
#include "scenes/Story.h"

namespace Tolvan {

// Someone is in the clock shop at midnight. A message drops in for a moment, the curtain hides a workshop, and the
// one behind the counter peeks up only after a while.
class SceneObjectOne1020 final : public SceneObjectBase {
  static constexpr Vec2 kMessageRest{1, 121};
  static constexpr float kMessageDown = -30;
  static constexpr float kMessageSeconds = 3;
  static constexpr float kPeekSeconds = 20;
  static constexpr float kCuckooSeconds = 8;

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

  void SetEnable() { Reveal(BtnNv->GetNode()); }

  void ClickBtnMes() {
    Obj_message->SetActive(true);
    BtnMes->SetEnabled(false);
    Tweens::LocalMoveY(*Obj_message, kMessageDown, 0.3f).OnComplete({this, &SceneObjectOne1020::MessageDown});
    CallLater(&SceneObjectOne1020::CloseMessage, kMessageSeconds);
  }

  void MessageDown() { Reveal(Btnxinxi->GetNode()); }

  void CloseMessage() {
    Obj_message->SetActive(false);
    Obj_message->anchoredPosition = kMessageRest;
    Btnxinxi->Require<Image>().SetEnabled(false);
    BtnMes->SetEnabled(true);
  }

  void ClickBtnxinxi() {
    ClickClueItem(Btnxinxi->GetNode());
    CallLater(&SceneObjectOne1020::CloseItem, 1.2f);
  }

  void CloseItem() { Btnxinxi->GetNode().SetActive(false); }

  Ref<Node> Obj_huamian, Obj_zhizhen, Obj_eyes1, Obj_eyes2, Obj_message, Obj_skeleton;
  Ref<AButton> BtnMes, BtnLian1, Btnxinxi, BtnYan, BtnLian, BtnNv;
};

REGISTER_COMPONENT(SceneObjectOne1020);

}  // namespace Tolvan
