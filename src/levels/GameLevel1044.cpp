#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The queue for the bus is longer than the picture: flick it aside to find the snail at the very end.
class GameLevel1044 final : public BaseGameMode {
  void InitEvent() override {
    panel = Require("bg");
    dragItemX = panel->Add<DragItemX>();
    dragItemX->distance = -30;
    dragItemX->isRevers = true;
    dragItemX->onEndDragCB = {this, &GameLevel1044::OnSwiped};
    WireButtons(Require("bg/Items"), {this, &GameLevel1044::ClickItem});
  }

  void OnSwiped() {
    if (dragItemX->dataValue.x < 0) Tweens::LocalMoveX(*panel, -80, 0.5f);
  }

  void ClickItem(Node& item) {
    if (item.name != "true") return ShowWrongAt(Below(item));
    if (!Win()) return;
    item.Require<SkeletonView>("").Play("found");
    CallLater([this, snail = Ref(item)] { ShowRightAndCompleteAt(Below(*snail)); }, 0.75f);
  }

  Ref<Node> panel;
  Ref<DragItemX> dragItemX;
};
REGISTER_COMPONENT(GameLevel1044);

}  // namespace Tolvan
