#include "levels/Level.h"
#include "mechanics/PropAnswers.h"

namespace Tolvan {

// The bee is busy at a painted flower. Water, music or company do nothing for the real one: it wants the bee.
class GameLevel1084 final : public BaseGameMode {
  void InitEvent() override {
    Obj_bg = Require("Obj_bg");
    ItemRoot = Require("Items");
    skeletonMifeng = Require<SkeletonView>("SkeletonMifeng");
    skeletonHua = Require<SkeletonView>("Obj_bg/SkeletonShiren");
    skeletonMifeng->Play("animation", true);
    skeletonHua->Play("animation", true);
    skeletonMifeng->GetNode().Add<DragItemToPosition>().onEndDragCB = {this, &GameLevel1084::CheckBee};
    for (Node* item : ItemRoot->Children())
      if (item->Get<AButton>()) drop.Watch(*item);
    drop.Onto(*Obj_bg, [this](Node& item) { ShowWrongAt(item); });
    // Tapped, the radio plays a few bars; the flower does not care.
    Require<AButton>("Items/Radio").onClick.Add(this, [this] {
      Utils::PlayAudio("Level1084/tune");
      PropAnswers::Shake(Require("Items/Radio"));
    });
  }

  // Only the bee's own release counts; outside the flower it just hovers where it was let go.
  void CheckBee() {
    Node& bee = skeletonMifeng->GetNode();
    if (!DragItem::IsInArea(bee, 85, 266, -7, 250)) return;
    skeletonHua->SetToSetupPose();
    skeletonHua->ClearTrack();
    skeletonHua->Play("animation2");
    Utils::PlayAudio("Level1084/bloom");
    bee.SetActive(false);
    if (Win()) CompleteAfter(2);
  }

  Ref<Node> Obj_bg, ItemRoot;
  Ref<SkeletonView> skeletonMifeng, skeletonHua;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1084);

}  // namespace Tolvan
