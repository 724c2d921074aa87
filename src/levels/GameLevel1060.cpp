#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// A frog who has never left his well. The globe, the map and the postcard are only pictures of the world: lift him out
// and he sees the real one. Tapping the water below only sends him for a swim.
class GameLevel1060 final : public BaseGameMode {
  static constexpr float kPulledOut = -80;

  void InitEvent() override {
    role = Require("bg/role");
    SkeletonSangshi = role->Require<SkeletonView>("SkeletonSangshi");
    BtnTu = Require<AButton>("bg/BtnTu");
    BtnTu->SetClickCallback(this, &GameLevel1060::ClickTu);
    dragItemPosYNotBack = role->Add<DragItemPosYNotBack>();
    dragItemPosYNotBack->onDragCB = {this, &GameLevel1060::OnPull};
    dragItemPosYNotBack->pointerDownCB = {this, [] { Utils::PlayAudio("Level1060/ribbit"); }};
    items = WireButtons(Require("bg/Items"), {this, [this](Node& item) { ShowWrongAt(item); }});
  }

  void ClickTu() {
    SkeletonSangshi->Play("animation", true);
    Tweens::LocalMoveY(*role, -151, 0.5f);
    BtnTu->SetEnabled(false);
    Utils::PlayAudio("Level1060/splash");
  }

  // Counts as soon as he is high enough, before the finger lets go.
  void OnPull() {
    if (isGo || role->anchoredPosition.y < kPulledOut) return;
    isGo = true;
    Utils::PlayAudio("other/zombie");
    Tweens::LocalMoveY(*role, 131, 1);
    dragItemPosYNotBack->SetEnabled(false);
    CallLater(&GameLevel1060::PlayAnimation, 1);
    if (Win()) CompleteAfter(2.5f);
  }

  void PlayAnimation() {
    SkeletonSangshi->SetToSetupPose();
    SkeletonSangshi->ClearTrack();
    SkeletonSangshi->Play("animation2", true);
  }

  Ref<Node> role;
  Ref<SkeletonView> SkeletonSangshi;
  Ref<AButton> BtnTu;
  std::vector<Ref<AButton>> items;
  Ref<DragItemPosYNotBack> dragItemPosYNotBack;
  bool isGo = false;
};
REGISTER_COMPONENT(GameLevel1060);

}  // namespace Tolvan
