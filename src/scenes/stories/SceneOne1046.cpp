/*
 * Wires the motel room's buttons to small handlers that change the picture and then either reveal
 * a clue, through RevealItem, or book it as found, through FindItem. The candle, wardrobe and TV
 * do the first, the ghost and the face under the bed the second. The mirror works in steps: open
 * it, wait for the ghost to fade in, then tap her or the mask. CheckCondition starts the shaking
 * routine, which runs until the face's handler disables the gap's button.
 */
#include "scenes/Story.h"

namespace Tolvan {

// Room seven of the motel, in a storm. The candle, the wardrobe and the TV each bring a clue to light; a ghost shows in
// the mirror; and when only one clue is left, the sofa bed shakes and someone peeks out from under it.
class SceneOne1046 final : public SceneObjectBase {
  static constexpr int kFindsBeforeShake = 11;
  // Positions in the scene's item list, counted from 0; reordering the clues there means changing
  // these too.
  static constexpr size_t kCandleClue = 0, kWardrobeClue = 7, kTvClue = 8, kMirrorClue = 10, kBedClue = 11;

  void Init() override {
    SceneObjectBase::Init();
    const auto temp = [this](std::string_view name) -> Node& { return Bg(fmt::format("Obj_temp/{}", name)); };
    BtnLzhu = temp("BtnLzhu").Require<AButton>();
    Btnjingzi = temp("Btnjingzi").Require<AButton>();
    BtnGui = temp("BtnGui").Require<AButton>();
    Btndianshi = temp("Btndianshi").Require<AButton>();
    BtnChuangxia = temp("BtnChuangxia").Require<AButton>();
    Obj_gui1 = temp("Obj_gui1");
    Obj_gui2 = temp("Obj_gui2");
    Obj_lazhu = temp("Obj_lazhu");
    Obj_shafa = temp("Obj_shafa");
    Obj_skeleton = Bg("Obj_skeleton");
    Obj_window = Require("Obj_window");
    BtnMask = Obj_window->Require<AButton>("BtnMask");
    Obj_jiangzi = Obj_window->Require("Obj_jiangzi");
    Obj_nvgui = Obj_jiangzi->Require("Obj_nvgui");
    Btnjing = Obj_jiangzi->Require<AButton>("Btnjingzi");
    Btnxiaolian = Obj_window->Require<AButton>("Btnxiaolian");

    BtnLzhu->SetClickCallback(this, &SceneOne1046::ClickBtnLzhu);
    Btnjingzi->SetClickCallback(this, &SceneOne1046::ClickBtnjing);
    BtnGui->SetClickCallback(this, &SceneOne1046::ClickBtnGui);
    Btndianshi->SetClickCallback(this, &SceneOne1046::ClickBtndianshi);
    BtnChuangxia->SetClickCallback(this, &SceneOne1046::ClickBtnChuangxia);
    BtnMask->SetClickCallback(this, &SceneOne1046::ClickBtnMask);
    // Mind the crossed names: the mirror in the room runs ClickBtnjing, and the button inside the
    // close-up runs ClickBtnjingzi.
    Btnjing->SetClickCallback(this, &SceneOne1046::ClickBtnjingzi);
    Btnxiaolian->SetClickCallback(this, &SceneOne1046::ClickBtnxiaolian);
    if (SkeletonView* storm = Skeleton(1)) storm->Play("animation", true);
    PlayMusicAfter("Level4046/bgm", 1);
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    // Tested for equality, so the twelfth find does not start the shaking anew; the bed waits one
    // second after the eleventh.
    if (FoundCount() == kFindsBeforeShake) CallLater(&SceneOne1046::DelayPlay, 1);
  }

  // Gives null both when the child is missing and when it carries no skeleton, so callers test the
  // result before playing.
  SkeletonView* Skeleton(size_t child) const {
    Node* node = ChildAt(*Obj_skeleton, child);
    return node ? node->Get<SkeletonView>() : nullptr;
  }

  void RevealItem(size_t index) {
    if (Node* item = ItemAt(index)) Reveal(*item);
  }

  void FindItem(size_t index) {
    if (Node* item = ItemAt(index)) ClickClueItem(*item);
  }

  void ClickBtnLzhu() {
    Utils::PlayAudio("story/flame");
    // The candle is lit once; its button takes no further taps.
    BtnLzhu->SetEnabled(false);
    Obj_lazhu->SetActive(true);
    RevealItem(kCandleClue);
  }

  void ClickBtnGui() {
    // The creak belongs to the opening, so it sounds only while the open wardrobe is not yet
    // showing.
    if (!Obj_gui2->IsActive()) Utils::PlayAudio("Level4046/creak");
    Obj_gui1->SetActive(false);
    Obj_gui2->SetActive(true);
    RevealItem(kWardrobeClue);
  }

  void ClickBtndianshi() {
    Utils::PlayAudio("story/switch");
    if (SkeletonView* screen = Skeleton(0)) screen->Play("animation2");
    Utils::PlayAudio("Level4046/hiss");
    RevealItem(kTvClue);
  }

  void ClickBtnjing() {
    BtnMask->GetNode().SetActive(true);
    Obj_jiangzi->SetActive(true);
    CallLater(&SceneOne1046::ShowNvGui, 0.5f);
  }

  // Runs half a second after the mirror opens. Only here is the image of the button for catching
  // the ghost switched on, so the find waits for her to appear.
  void ShowNvGui() {
    Utils::PlayAudio("Level4046/giggle");
    Tweens::Fade(Obj_nvgui->Require<Image>(), 1, 0.5f);
    Btnjing->Require<Image>().SetEnabled(true);
  }

  void ClickBtnjingzi() {
    BtnMask->GetNode().SetActive(false);
    FindItem(kMirrorClue);
    Obj_jiangzi->SetActive(false);
    // The find is booked, so the mirror in the room is shut off and the close-up cannot be opened
    // from it again.
    Btnjingzi->SetEnabled(false);
    if (Node* glint = Btnjingzi->Find("Glint")) glint->SetActive(false);  // Nothing more to see in it.
  }

  void ClickBtnMask() {
    BtnMask->GetNode().SetActive(false);
    Obj_jiangzi->SetActive(false);
    Btnxiaolian->GetNode().SetActive(false);
    // A fade of zero length makes the ghost invisible at once, so that she can fade in again when
    // the mirror is next opened.
    Tweens::Fade(Obj_nvgui->Require<Image>(), 0, 0);
  }

  void ClickBtnChuangxia() {
    Utils::PlayAudio("Level4046/giggle");
    Btnxiaolian->GetNode().SetActive(true);
    if (Node* peek = ChildAt(Btnxiaolian->GetNode(), 0))
      if (auto* face = peek->Get<SkeletonView>()) face->Play("animation2");
  }

  void ClickBtnxiaolian() {
    FindItem(kBedClue);
    Btnxiaolian->GetNode().SetActive(false);
    // Besides closing the gap to taps, this ends the loop in PlayShaFaAni, which uses the button's
    // state as its signal.
    BtnChuangxia->SetEnabled(false);
    if (Node* eyes = BtnChuangxia->Find("Eyes")) eyes->SetActive(false);
  }

  void DelayPlay() { RunRoutine(PlayShaFaAni()); }

  // Someone thumping and giggling under it. From then on, the gap beneath takes taps, eyes glint in it, and the
  // sofa bed jolts again every few seconds until Mo is found.
  Routine PlayShaFaAni() {
    Utils::PlayAudio("Level4046/thunder");
    BtnChuangxia->SetEnabled(true);
    BtnChuangxia->Require<Image>().catchesHits = true;
    if (Node* eyes = BtnChuangxia->Find("Eyes")) eyes->SetActive(true);
    // Checked once per round, so a find in mid-jolt lets the sofa bed finish and settle before the
    // shaking ends.
    while (BtnChuangxia->IsEnabled()) {
      Utils::PlayAudio("Level4046/thump");
      for (const float y : {-111.f, -137.f, -115.f, -134.f}) {
        Tweens::LocalMoveY(*Obj_shafa, y, 0.1f);
        // Heights above -125 tilt one way, the others back: -111 gives 3, -137 gives -3, -115
        // gives 3 and -134 gives -3, a rocking of four steps in 0.4 seconds.
        Tweens::Rotate(*Obj_shafa, y > -125 ? 3.f : -3.f, 0.1f);
        co_await Seconds(0.1f);
      }
      // Settles at the resting height and level, so that the jolts do not add up from round to
      // round.
      Tweens::LocalMoveY(*Obj_shafa, -131, 0.12f);
      Tweens::Rotate(*Obj_shafa, 0, 0.12f);
      co_await Seconds(2.5f);
    }
  }

  Ref<AButton> BtnLzhu, Btnjingzi, BtnGui, Btndianshi, BtnChuangxia, BtnMask, Btnjing, Btnxiaolian;
  Ref<Node> Obj_gui1, Obj_gui2, Obj_lazhu, Obj_shafa, Obj_skeleton, Obj_window, Obj_jiangzi, Obj_nvgui;
};

REGISTER_COMPONENT(SceneOne1046);

}  // namespace Tolvan
