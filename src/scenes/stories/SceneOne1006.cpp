/*
 * Runs a peephole puzzle on a count of looks, while a timer repeats a knock. ClickMaoyan counts a
 * look and opens the view, ClickMaoyanBg closes it, and both go through ShowView, which picks the
 * figure from maoyanCount. The knocking pauses during a look and ends once ClickMaoyanItem clears
 * needDoorMusic.
 */
#include "engine/animation/ClipAnimation.h"
#include "scenes/Story.h"

namespace Tolvan {

// Someone keeps knocking, and only the third look through the peephole shows who. The cat sits on the reason.
class SceneOne1006 final : public SceneObjectBase {
 public:
  static void Describe(ClassInfo& info) {
    SceneObjectBase::Describe(info);
    info.Field("openDoorClip", &SceneOne1006::openDoorClip);
    info.Field("catClip", &SceneOne1006::catClip);
    info.Field("knockDoorClip", &SceneOne1006::knockDoorClip);
  }

 private:
  static constexpr int kShadowLook = 2, kGirlLook = 3;
  static constexpr float kKnockSeconds = 6;

  static void PlayIfSet(const std::shared_ptr<AudioClip>& clip) {
    if (clip) Utils::PlayAudioOnTemplate(clip);
  }

  void InitEvent() override {
    girlObj = Require("Window/girl");
    girlShadowObj = Require("Window/girlShadow");
    maoyanBtn = Require<AButton>("Window/maoyanBtn");
    maoyanTriggerBtn = Bg<AButton>("Images/maoyanTriggerBtn");
    maoyanItemBtn = Bg<AButton>("Items/ItemMaoyan");
    catBtn = Bg<AButton>("Images/catBtn");
    maoyanBtn->onClick.Add(this, &SceneOne1006::ClickMaoyanBg);
    maoyanTriggerBtn->onClick.Add(this, &SceneOne1006::ClickMaoyan);
    maoyanItemBtn->onClick.Add(this, &SceneOne1006::ClickMaoyanItem);
    catBtn->onClick.Add(this, &SceneOne1006::ClickCat);
    ShowView(false);
    Conceal(maoyanItemBtn->GetNode());
    Conceal(Bg("Items/ItemCat"));
  }

  void OnFrame() override {
    // The clock does not tick during a look, and ClickMaoyan resets it, so the next knock comes a
    // full wait after the view closes.
    if (!needDoorMusic || isDoorOpen) return;
    playTime.Tick();
    if (!playTime.HasPassed(kKnockSeconds)) return;
    playTime.Reset();
    PlayIfSet(knockDoorClip);
    Bg<ClipAnimation>("Images/Knock").Play();
  }

  void ClickMaoyan() {
    // Must come before ShowView, which compares the new count: look 1 shows neither figure, look 2
    // the shadow, look 3 the girl.
    if (++maoyanCount == kGirlLook) Reveal(maoyanItemBtn->GetNode());
    ShowView(true);
    PlayIfSet(openDoorClip);
    playTime.Reset();
  }

  void ClickMaoyanBg() { ShowView(false); }

  void ShowView(bool open) {
    isDoorOpen = open;
    maoyanBtn->GetNode().SetActive(open);
    girlShadowObj->SetActive(open && maoyanCount == kShadowLook);
    girlObj->SetActive(open && maoyanCount == kGirlLook);
    // From the third look on, the image stays disabled even after the view closes.
    maoyanTriggerBtn->Require<Image>().SetEnabled(!open && maoyanCount < kGirlLook);
  }

  void ClickMaoyanItem() {
    maoyanBtn->GetNode().SetActive(false);
    maoyanTriggerBtn->GetNode().SetActive(false);
    needDoorMusic = false;
  }

  void ClickCat() {
    // The cat stays in sight after moving, but its image no longer takes the taps.
    catBtn->Require<Image>().catchesHits = false;
    Tweens::AnchoredMove(catBtn->GetNode(), {-95, 286}, 0.5f);
    Reveal(Bg("Items/ItemCat"));
    PlayIfSet(catClip);
  }

  Ref<Node> girlObj, girlShadowObj;
  Ref<AButton> maoyanBtn, maoyanTriggerBtn, maoyanItemBtn, catBtn;
  int maoyanCount = 0;
  std::shared_ptr<AudioClip> openDoorClip, catClip, knockDoorClip;
  bool needDoorMusic = true;
  bool isDoorOpen = false;
  FrameClock playTime;
};

REGISTER_COMPONENT(SceneOne1006);

}  // namespace Tolvan
