/*
 * Plays a scene in which one tap opens the way to the next. The door handle starts a timed routine
 * that swaps the kitchen for the room and shows the first group of clues; the remote, the cat and
 * the bin then each reveal more. The cat has to come before the bin, because its routine ends by
 * enabling the bin's button. The phone opens a close-up whose message is collected by a direct
 * call, and a mask that appears later closes it.
 */
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// Leo's secret is behind his door: on his television, in the box his cat sits on, in his bin and on his phone.
class SceneOne1016 final : public SceneObjectBase {
  static constexpr int kFinds = 10;
  // kRoomClues is a count, while the others are positions in the item list. ShowRoomClues covers
  // positions 0 to 4, so kCostumeClue at 5 is the first one the opening door leaves alone; it
  // waits for the cat.
  static constexpr size_t kRoomClues = 5, kDancerClue = 6, kCostumeClue = 5, kFormClue = 7, kNoteClue = 8;
  static constexpr float kDoorSeconds = 1, kJumpSeconds = 0.2f, kMaskDelay = 1.5f;
  static constexpr Vec2 kShelf{-257, 127};

  void Init() override {
    SceneObjectBase::Init();
    itemsCount = kFinds;
    BtnMask = Require<AButton>("window/BtnMask");
    Obj_xinxi = Require("window/Obj_xinxi");
    BtnMes = Require<AButton>("window/Obj_xinxi/BtnMessage");
    BtnMenBa = Bg<AButton>("images/BtnMenBa");
    Obj_kaimen = Bg("images/Obj_kaimen");
    Obj_mao = Bg("images/Obj_mao");
    Obj_mao1 = Bg("images/Obj_mao1");
    Obj_mao2 = Bg("images/Obj_mao2");
    BtnYaoKong = Bg<AButton>("images/BtnYaoKong");
    Obj_nan = Bg("images/Obj_nan");
    Obj_bg2 = Bg("images/Obj_bg2");
    BtnMao = Obj_bg2->Require<AButton>("BtnMao");
    Obj_xiangzi = Obj_bg2->Require("Obj_xiangzi");
    Obj_xiangzi2 = Obj_bg2->Require("Obj_xiangzi2");
    Obj_dianshi3 = Obj_bg2->Require("Obj_dianshi3");
    BtnLaji = Obj_bg2->Require<AButton>("BtnLaji");
    Obj_madai = Obj_bg2->Require("Obj_madai");
    BtnShouji = Obj_bg2->Require<AButton>("BtnShouji");

    BtnMenBa->SetClickCallback(this, &SceneOne1016::ClickBtnMenBa);
    BtnYaoKong->SetClickCallback(this, &SceneOne1016::ClickBtnYaoKong);
    BtnMao->SetClickCallback(this, &SceneOne1016::ClickBtnMao);
    BtnLaji->SetClickCallback(this, &SceneOne1016::ClickBtnLaji);
    BtnShouji->SetClickCallback(this, &SceneOne1016::ClickBtnShouji);
    ShowRoomClues(false);
    BtnMes->SetClickCallback(this, &SceneOne1016::ClickBtnMes);
    BtnMask->SetClickCallback(this, &SceneOne1016::CloseMessage);
    // Until the phone can be put down, a tap beside it is a tap on nothing.
    AnswerTouchesOn(Obj_xinxi->Require("Dim"));
    Bg<AButton>("images/Kitchen/Cat").SetClickCallback(this, &SceneOne1016::TouchKitchenCat);
    Bg<AButton>("images/Kitchen/Remote").SetClickCallback(this, &SceneOne1016::TouchKitchenRemote);
  }

  // While Leo's door is shut, his cat and his remote answer a tap by drawing the eye to its handle.
  void TouchKitchenCat() {
    Utils::PlayAudio("other/cat");
    // A tap during the swing still meows and points at the handle, but starts no second swing on
    // top of the first.
    if (!Tweens::IsTweening(*Obj_mao)) PropAnswers::Swing(*Obj_mao);
    LookAtHandle();
  }

  void TouchKitchenRemote() {
    Utils::PlayAudio("story/switch");
    if (!Tweens::IsTweening(BtnYaoKong->GetNode())) PropAnswers::Shake(BtnYaoKong->GetNode());
    LookAtHandle();
  }

  void LookAtHandle() {
    // Without a SceneTouches on the picture the hint is simply left out.
    if (auto* touches = Find<SceneTouches>(kPicture)) touches->Glance(BtnMenBa->GetNode().WorldBounds().Centre());
  }

  void ShowRoomClues(bool shown) {
    for (size_t i = 0; i < kRoomClues; ++i)
      if (Node* clue = ItemAt(i)) Reveal(*clue, shown);
  }

  void RevealAt(size_t index) {
    if (Node* clue = ItemAt(index)) Reveal(*clue);
  }

  void ClickBtnMenBa() {
    // Switched off before the routine starts, so a second tap during its wait cannot run OpenDoor
    // twice.
    BtnMenBa->SetEnabled(false);
    RunRoutine(OpenDoor());
  }

  // The kitchen goes at once, and its answering cat and remote with it. The open door then stands
  // for kDoorSeconds before the room replaces it, and the clues come last, when there is a room to
  // see them in.
  Routine OpenDoor() {
    Utils::PlayAudio("story/creak");
    Obj_kaimen->SetActive(true);
    Bg("images/Kitchen").SetActive(false);
    co_await Seconds(kDoorSeconds);
    Obj_kaimen->SetActive(false);
    Obj_bg2->SetActive(true);
    Obj_nan->SetActive(false);
    BtnYaoKong->SetEnabled(true);
    ShowRoomClues(true);
  }

  void ClickBtnYaoKong() {
    Utils::PlayAudio("Level4016/tv");
    Obj_dianshi3->SetActive(true);
    RevealAt(kDancerClue);
  }

  void ClickBtnMao() {
    BtnMao->SetEnabled(false);
    RunRoutine(PlayMaoAni());
  }

  Routine PlayMaoAni() {
    Utils::PlayAudio("other/cat");
    Obj_mao1->SetActive(true);
    Obj_mao->SetActive(false);
    // The move and the wait below share kJumpSeconds, so the leaping cat vanishes as the settled
    // one appears. Give them different times and there would be two cats for a moment, or none.
    Tweens::AnchoredMove(*Obj_mao1, kShelf, kJumpSeconds).OnComplete({this, [this] { Obj_mao1->SetActive(false); }});
    co_await Seconds(kJumpSeconds);
    Obj_mao2->SetActive(true);
    Obj_xiangzi->SetActive(false);
    Obj_xiangzi2->SetActive(true);
    RevealAt(kFormClue);
    RevealAt(kCostumeClue);
    BtnLaji->SetEnabled(true);
  }

  void ClickBtnLaji() {
    Utils::PlayAudio("story/rustle");
    Obj_madai->SetActive(true);
    RevealAt(kNoteClue);
  }

  void ClickBtnShouji() {
    Utils::PlayAudio("Level4016/buzz");
    Obj_xinxi->SetActive(true);
  }

  void ClickBtnMes() {
    // With the phone off, the message cannot be opened again once CloseMessage has put it away.
    BtnShouji->SetEnabled(false);
    ClickClueItem(BtnMes->GetNode());
    CallLater(&SceneOne1016::OpenMask, kMaskDelay);
    BtnMes->GetNode().Require("kuang").SetActive(false);
    Obj_xinxi->Require("Finger").SetActive(false);
  }

  // Only a while after the message has been taken can the phone be put down.
  void OpenMask() { BtnMask->GetNode().SetActive(true); }

  void CloseMessage() {
    BtnMask->GetNode().SetActive(false);
    Obj_xinxi->SetActive(false);
  }

  Ref<AButton> BtnMask, BtnMes, BtnMenBa, BtnYaoKong, BtnMao, BtnLaji, BtnShouji;
  Ref<Node> Obj_xinxi, Obj_kaimen, Obj_mao, Obj_mao1, Obj_mao2, Obj_nan, Obj_bg2, Obj_xiangzi, Obj_xiangzi2,
      Obj_dianshi3, Obj_madai;
};

REGISTER_COMPONENT(SceneOne1016);

}  // namespace Tolvan
