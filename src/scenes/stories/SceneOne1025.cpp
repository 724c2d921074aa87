/*
 * Runs a scene around one drag: a kettle dropped in the right area pours, and the end of the pour
 * sets the grass growing. The hair clue ignores taps until the pouring starts. Apart from that
 * chain, the newspaper clue opens a close-up that closes itself after kPaperSeconds, and the last
 * find brings a closing voice after a short delay.
 */
#include "core/audio/AudioManager.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The class's grass-head has gone bald in the heatwave. A kettle of water shows that nobody cut his hair.
class SceneOne1025 final : public SceneObjectBase {
 public:
  static void Describe(ClassInfo& info) {
    SceneObjectBase::Describe(info);
    info.Operation("HidePaper", &SceneOne1025::HidePaper);
  }

 private:
  static constexpr float kPaperSeconds = 3, kMusicAfter = 1, kClosingAfter = 1;

  void Init() override {
    SceneObjectBase::Init();
    kettleSkeleton = Bg<SkeletonView>("Bones/shuihu/SkeletonView (shuihu)");
    hairSkeleton = Bg<SkeletonView>("Bones/SkeletonView (toufa)");
    hairBtn = Clue("toufa").Require<AButton>();
    paperBtn = Clue("baozhi").Require<AButton>();
    paperObj = Require("baozhi");
    Btnnvhai = Bg<AButton>("Images/nvhai");

    paperBtn->onClick.Add(this, &SceneOne1025::ClickPaper);
    SetTappable(hairBtn->GetNode(), false);
    // The drag sits on the skeleton's parent, the same node PlayHairAni hides, so the whole kettle
    // moves and disappears together.
    kettleDragItem = kettleSkeleton->GetNode().Parent()->Add<DragItem>();
    kettleDragItem->SetOnEndDragListener({this, &SceneOne1025::DropKettle});
    Btnnvhai->SetClickCallback(this, [this] {
      Utils::PlayAudio("Level4025/whistle");
      if (!Tweens::IsTweening(Btnnvhai->GetNode())) PropAnswers::Shake(Btnnvhai->GetNode());
    });
    Rattle(Bg("Images/Shell"));
    CallLater(&SceneOne1025::PlayAudio, kMusicAfter);
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    if (FoundCount() >= itemsCount) CallLater(&SceneOne1025::DelayPlay, kClosingAfter);
  }

  void PlayAudio() { AudioManager::instance().PlayBgAudio("Audio/Level4025/loop", true); }

  void DropKettle(const PointerEvent& /*event*/) {
    // A drop outside the area changes nothing and leaves the drag enabled for another try. A drop
    // inside pours and then ends the dragging, so the water is poured once.
    if (!DragItem::IsInArea(kettleDragItem->GetNode(), 170, 300, -250, -132)) return;
    OnWater();
    kettleDragItem->SetEnabled(false);
  }

  void OnWater() {
    kettleSkeleton->Play("animation", false).OnComplete({this, &SceneOne1025::PlayHairAni});
    Utils::PlayAudio("Level4025/pour");
    // The hair can be tapped as soon as the pour begins; only its animation waits for the pour to
    // complete.
    SetTappable(hairBtn->GetNode(), true);
  }

  // The kettle goes back on the trolley, and the grass stands up.
  void PlayHairAni() {
    kettleSkeleton->GetNode().Parent()->SetActive(false);
    if (Node* rest = Part("view/Viewport/Content/bg/Images/kettleRest")) rest->SetActive(true);
    hairSkeleton->Play("animation", false);
    Utils::PlayAudio("Level4025/grow");
  }

  void ClickPaper() {
    paperObj->SetActive(true);
    CallLater(&SceneOne1025::HidePaper, kPaperSeconds);
  }

  void HidePaper() { paperObj->SetActive(false); }

  // Prefers the recorded closing. If the asset does not exist, or CheckAudio gives nothing back
  // for it, the plain sound plays instead; the early return keeps the two from sounding together.
  void DelayPlay() {
    const std::string address = "Audio/Level4025/closing";
    if (Assets::Exists(address))
      if (auto voice = CheckAudio(Assets::Load<AudioClip>(address))) {
        Utils::PlayAudioOnTemplate(std::move(voice));
        return;
      }
    Utils::PlayAudio("Level4025/closing");
  }

  Ref<SkeletonView> kettleSkeleton, hairSkeleton;
  Ref<DragItem> kettleDragItem;
  Ref<AButton> hairBtn, paperBtn;
  Ref<Node> paperObj;
  Ref<AButton> Btnnvhai;
};

REGISTER_COMPONENT(SceneOne1025);

}  // namespace Tolvan
