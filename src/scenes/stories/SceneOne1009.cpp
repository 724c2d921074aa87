/*
 * Hides clues behind two curtains, a wardrobe and a bed, and reveals them as those are tapped.
 * InitEvent conceals the clues and wires the handlers; a curtain or the bed gives up its clue for
 * good, while the wardrobe can be shut again. Alongside, OnFrame repeats a chime until ClickClock
 * clears needPlayMusic.
 */
#include "scenes/Story.h"

namespace Tolvan {

// Nobody remembered Ada's birthday, and yet her bedroom is full of somebody: behind the curtain, under the bed, in the
// wardrobe. A clock in the room keeps chiming until it is found.
class SceneOne1009 final : public SceneObjectBase {
 public:
  static void Describe(ClassInfo& info) {
    SceneObjectBase::Describe(info);
    info.Field("boxClip", &SceneOne1009::boxClip);
  }

 private:
  static constexpr float kChimeEvery = 5, kHandOut = 0.5f;
  static constexpr Color kSheer{1, 1, 1, 0.02f};

  void InitEvent() override {
    curtainBtn1 = Bg<AButton>("images/curtainBtn1");
    curtainBtn2 = Bg<AButton>("images/curtainBtn2");
    bgHotObj = Bg("Items/Window/Bg");
    ropeObj = Bg("images/RopeObj");
    headObj = Bg("images/HeadObj");
    ropeItemBtn = Clue("ItemRope");
    clothItemBtn = Clue("ItemCloth");
    womanItemBtn = Clue("ItemWoman");
    womanItemBtn2 = Clue("ItemWoman2");
    manItemBtn = Clue("ItemMan");
    hotBtn = Bg<AButton>("EmptyBtn/hotBtn");
    handItemBtn = Clue("ItemHand");
    handItemBtn2 = Clue("ItemHand2");
    bedBtn = Bg<AButton>("images/bedBtn");
    handObj = Bg("images/handObj");
    itemClockBtn = Clue("ItemClock").Require<AButton>();

    curtainBtn1->onClick.Add(this, &SceneOne1009::ClickCurtain1);
    curtainBtn2->onClick.Add(this, &SceneOne1009::ClickCurtain2);
    headObj->SetActive(false);
    ropeObj->SetActive(false);
    // The clock is not among these, since tapping it is the one way to end the chime.
    for (const Ref<Node>& item :
         {ropeItemBtn, clothItemBtn, womanItemBtn, womanItemBtn2, manItemBtn, handItemBtn, handItemBtn2})
      Conceal(*item);
    hotBtn->onClick.Add(this, &SceneOne1009::ClickHot);
    bedBtn->onClick.Add(this, &SceneOne1009::ClickBed);
    itemsCount = 12;
    itemClockBtn->onClick.Add(this, &SceneOne1009::ClickClock);
  }

  void OnFrame() override {
    if (!needPlayMusic) return;
    playTime.Tick();
    if (!playTime.HasReached(kChimeEvery)) return;
    PlayMusic();
    playTime.Reset();
  }

  void ClickCurtain1() {
    Utils::PlayAudio("story/slide");
    curtainBtn1->GetNode().SetActive(false);
    Reveal(*clothItemBtn);
  }

  void ClickCurtain2() {
    // The switch tests the count from before the increment. The first tap makes the curtain sheer
    // and shows the head, the second covers it again, and the third removes the curtain and
    // reveals the rope.
    switch (curtainCount++) {
      case 0:
        curtainBtn2->Require<Image>().color = kSheer;
        headObj->SetActive(true);
        break;
      case 1:
        curtainBtn2->Require<Image>().color = Color{};
        headObj->SetActive(false);
        break;
      case 2:
        Utils::PlayAudio("story/slide");
        curtainBtn2->GetNode().SetActive(false);
        ropeObj->SetActive(true);
        headObj->SetActive(false);
        Reveal(*ropeItemBtn);
        break;
      default:
        // The increment has already made the count 4 here, so it is set back to 3 and cannot keep
        // growing.
        curtainCount = 3;
        break;
    }
  }

  // The wardrobe opens and closes; who is inside can be found only while it is open.
  void ClickHot() {
    Utils::PlayAudio("story/creak");
    // The active flag of bgHotObj is the only record of whether the wardrobe is open, so switching
    // that node elsewhere would reverse the next tap.
    const bool open = !bgHotObj->IsActive();
    bgHotObj->SetActive(open);
    for (const Ref<Node>& item : {womanItemBtn, womanItemBtn2, manItemBtn, handItemBtn2}) {
      Reveal(*item, open);
      // A found one's tick belongs to the open wardrobe too.
      if (Node* tick = item->Find("kuang"); tick && item->Require<clueItem>().IsCollected()) tick->SetActive(open);
    }
  }

  void ClickBed() {
    // The button hides itself, so the hand comes out once. Its clue is revealed at once, without
    // waiting for the half second of the fill.
    bedBtn->GetNode().SetActive(false);
    Reveal(*handItemBtn);
    Tweens::Fill(handObj->Require<Image>(), 1, kHandOut);
  }

  void ClickClock() { needPlayMusic = false; }

  void PlayMusic() {
    // With no clip set the timer still runs, but silently.
    if (needPlayMusic && boxClip) Utils::PlayAudioOnTemplate(boxClip);
  }

  Ref<AButton> curtainBtn1, curtainBtn2;
  Ref<Node> bgHotObj, ropeObj, headObj;
  Ref<Node> ropeItemBtn, clothItemBtn, womanItemBtn, womanItemBtn2, manItemBtn;
  int curtainCount = 0;
  Ref<AButton> hotBtn;
  Ref<Node> handItemBtn, handItemBtn2;
  Ref<AButton> bedBtn;
  Ref<Node> handObj;
  Ref<AButton> itemClockBtn;
  std::shared_ptr<AudioClip> boxClip;
  bool needPlayMusic = true;
  FrameClock playTime;
};

REGISTER_COMPONENT(SceneOne1009);

}  // namespace Tolvan
