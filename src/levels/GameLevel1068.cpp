#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The ball has drifted out of reach, but the dolphin plays ball: flick it up and it heads the ball back. Whatever is
// thrown into the sea is wrong.
class GameLevel1068 final : public BaseGameMode {
  static constexpr float kSwipe = 20;

  void InitEvent() override {
    haiTun = Require("Haitun");
    SkeletonHaiTun = Require<SkeletonView>("Haitun/SkeletonHaiTun");
    SkeletonTu = Require<SkeletonView>("SkeletonTuZi");
    SkeletonHaiTun->Play("animation", true);
    SkeletonTu->Play("animation", true);
    dragItem = haiTun->Add<DragItemY1>();
    dragItem->SetDistance(kSwipe);
    dragItem->onEndDragCB = {this, &GameLevel1068::OnSwiped};
    Items = Require("Items");
    for (Node* item : Items->Children()) drop.Watch(*item);
    scene = Require("scene");
    drop.Onto(*scene, [this](Node& item) { ShowWrongAt(item); });
  }

  void OnSwiped() {
    if (dragItem->GetDataValue().y <= 0 || !Win()) return;
    SkeletonHaiTun->Play("animation2");
    SkeletonTu->Play("animation2");
    Utils::PlayAudio("Level1068/splash");
    Utils::PlayAudio("Level1068/click");
    Utils::PlayAudio("Level1068/boing");
    CallLater([this] { ShowRightAndCompleteAt(Require("pos")); }, 1.5f);
  }

  Ref<Node> haiTun, scene, Items;
  Ref<SkeletonView> SkeletonHaiTun, SkeletonTu;
  Ref<DragItemY1> dragItem;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1068);

}  // namespace Tolvan
