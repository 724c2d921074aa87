#include "engine/animation/ClipAnimation.h"
#include "scenes/Story.h"

namespace Tolvan {

// The vampire's bedroom of the ride. The curtain, the phone and the message each open a close-up; the message only
// gets through by the window, and its ring wakes whoever is in the coffin, whose lid then takes its handle.
class SceneObjectThird1031 final : public SceneObjectBase {
  float DelaySwitchScene() override { return 1; }

  void Init() override {
    SceneObjectBase::Init();
    BtnGuancai = Bg<AButton>("Items/BtnGuancai");
    BtnXinXi = Bg<AButton>("Items/xinxi");
    BtnShouji = Bg<AButton>("Items/BtnShouji");
    BtnChuanglian = Bg<AButton>("Items/BtnChuanglian");
    skeletonAni = Bg<SkeletonView>("Bones/SkeletonView (sj)");
    Obj_gai1 = Bg("images/Obj_gai1");
    Obj_gai2 = Bg("images/Obj_gai2");
    Obj_bashou = Bg("images/Obj_bashou");
    Obj_chuang1 = Bg("images/Obj_chuang1");
    Obj_chuang2 = Bg("images/Obj_chuang2");
    Window = Require("window");
    BtnMask = Window->Require<AButton>("BtnMask");
    Obj_role = Window->Require("Obj_role");
    Obj_liaotian1 = Window->Require("Obj_liaotian1");
    Obj_wuxinhao = Window->Require("Obj_wuxinhao");

    Obj_bashou->Add<DragItem>().SetOnEndDragListener({this, &SceneObjectThird1031::DropHandle});
    auto& signalDrag = skeletonAni->GetNode().Add<DragItemToPosition>();
    signalDrag.SetEnabled(false);
    signalDrag.SetOnEndDragListener({this, &SceneObjectThird1031::DropSignal});
    BtnXinXi->onClick.Add(this, &SceneObjectThird1031::SignalBack);
    BtnChuanglian->SetClickCallback(this, &SceneObjectThird1031::ClickChuanglian);
    BtnMask->SetClickCallback(this, &SceneObjectThird1031::ClickMask);
    BtnShouji->SetClickCallback(this, &SceneObjectThird1031::FindPhone);
    BtnGuancai->SetClickCallback(this, &SceneObjectThird1031::ClickCoffin);
    BtnXinXi->SetClickCallback(this, &SceneObjectThird1031::FindSignal);
  }

  void ClickChuanglian() {
    Utils::PlayAudio("story/rustle");
    BtnMask->GetNode().SetActive(true);
    Obj_chuang1->SetActive(false);
    Obj_chuang2->SetActive(true);
    Obj_role->SetActive(true);
    ClickClueItem(BtnChuanglian->GetNode());
  }

  void FindPhone() {
    ClickClueItem(BtnShouji->GetNode());
    BtnShouji->Require<Image>().SetEnabled(false);
    BtnMask->GetNode().SetActive(true);
    Obj_liaotian1->SetActive(true);
    skeletonAni->Require<DragItemToPosition>().SetEnabled(true);
    SignalLook().SetActive(true);
  }

  // The phone's bars, which show from its find until the message has come through.
  Node& SignalLook() const { return skeletonAni->GetNode().Require("Look"); }

  // Only by the window does the phone find its signal, and the message with it.
  void DropSignal() {
    Node& signal = skeletonAni->GetNode();
    if (!DragItem::IsInArea(signal, -405, -278, 83, 243)) return signal.Require<DragItem>().ResetPosition();
    signal.SetPosition(BtnXinXi->GetNode().Position());
    signal.SetActive(true);
    skeletonAni->Play("animation2", true);
    Reveal(BtnXinXi->GetNode());
  }

  // The message's tap: the signal goes back to the phone.
  void SignalBack() {
    skeletonAni->Play("animation", true);
    skeletonAni->GetNode().SetPosition(BtnShouji->GetNode().Position());
  }

  void FindSignal() {
    ClickClueItem(BtnXinXi->GetNode());
    // The signal has done its work: the bars go rather than stand about again with no signal.
    SignalLook().SetActive(false);
    skeletonAni->Require<DragItemToPosition>().SetEnabled(false);
    BtnMask->GetNode().SetActive(true);
    Obj_wuxinhao->SetActive(true);
    RunRoutine(PlayAni());
  }

  // The phone rings and the coffin lid jumps three times.
  Routine PlayAni() {
    auto& jolt = Obj_gai1->Require<ClipAnimation>();
    for (int bump = 0; bump < 3; ++bump) {
      if (bump > 0) co_await Seconds(0.2f);
      Utils::PlayAudio("Level4031/thump");
      jolt.Play();
    }
    isHaveXinHao = true;
  }

  // Before the ring the handle has no reason to go on the lid, and glides back; on the lid, the lid rattles shut.
  void DropHandle() {
    if (!DragItem::IsInArea(Obj_bashou, 36, 128, -43, 93)) return;
    if (!isHaveXinHao) {
      Utils::PlayAudio("story/knock");
      return Obj_gai1->Require<ClipAnimation>().Play();
    }
    Utils::PlayAudio("story/creak");
    Obj_bashou->SetActive(false);
    isBashou = true;
    Obj_gai1->SetActive(false);
    Obj_gai2->SetActive(true);
  }

  void ClickCoffin() {
    if (!isHaveXinHao || !isBashou) return Obj_gai1->Require<ClipAnimation>().Play();
    ClickClueItem(BtnGuancai->GetNode());
    CallLater(&SceneObjectThird1031::PlaySound, 0.5f);
  }

  void PlaySound() { Utils::PlayAudio("Level1031/1031(28)"); }

  void ClickMask() {
    for (Node* child : Window->Children()) child->SetActive(false);
    BtnMask->GetNode().SetActive(false);
  }

  Ref<AButton> BtnGuancai, BtnXinXi, BtnShouji, BtnChuanglian, BtnMask;
  Ref<SkeletonView> skeletonAni;
  Ref<Node> Obj_gai1, Obj_gai2, Obj_bashou, Obj_chuang1, Obj_chuang2, Window, Obj_role, Obj_liaotian1, Obj_wuxinhao;
  bool isHaveXinHao = false;
  bool isBashou = false;
};

REGISTER_COMPONENT(SceneObjectThird1031);

}  // namespace Tolvan
