#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The horse needs a horn to be a unicorn. Ease the cart along: there is an ice cream cone at its far end.
class GameLevel1059 final : public BaseGameMode {
  void InitEvent() override {
    ma = Require("ma");
    dragItemX = Require("ClickArea").Add<DragItemX>();
    dragItemX->distance = -30;
    dragItemX->onEndDragCB = {this, &GameLevel1059::OnSwiped};
    for (Node* item : Require("Items").Children())
      if (item->Get<AButton>()) drop.Watch(*item);
    drop.Onto(*ma, [this](Node& item) { TriggerStay(item); });
  }

  void OnSwiped() {
    if (dragItemX->dataValue.x >= 0) return;
    Tweens::LocalMoveX(Require("Items"), -238, 0.5f);
    dragItemX->SetEnabled(false);
  }

  void TriggerStay(Node& item) {
    if (item.name != "jiao") return ShowWrongAt(item);
    if (!Win()) return;
    ma->SetActive(false);
    item.SetActive(false);
    Require("SkeletonMa").SetActive(true);
    Require<SkeletonView>("SkeletonMa").Play("animation", true);
    Utils::PlayAudio("Level1059/magic");
    CallLater([this] { ShowRightAndCompleteAt(Below(*ma)); }, 1);
  }

  Ref<Node> ma;
  Ref<DragItemX> dragItemX;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1059);

}  // namespace Tolvan
