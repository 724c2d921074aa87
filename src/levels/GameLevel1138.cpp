/*
 * Wins when the Rub on the chalk reports its end; AutoMove then plays a clip and slides the car
 * into the space. Each button under Items can be dragged, and letting one go is wrong wherever it
 * lands.
 */
#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"
#include "mechanics/rub/Rub.h"

namespace Tolvan {

// The hole in the only free parking space is drawn in chalk. Moving anything is wrong.
class GameLevel1138 final : public BaseGameMode {
  static constexpr float kParkedY = 57;

  void InitEvent() override {
    auto& chalk = Require<Rub>("bg/Image3/Obj_target");
    chalk.rate = 20;
    chalk.eraserEndEvent = {this, [this] {
                              if (Win()) RunRoutine(AutoMove());
                            }};
    for (auto* button : Require("Items").GetInChildren<AButton>()) {
      const Ref<Node> item = button->GetNode();
      item->Add<DragItem>().onEndDragCB = {this, [this, item] { ShowWrongAt(*item); }};
    }
  }

  Routine AutoMove() {
    Require<ClipAnimation>().Play();
    co_await Seconds(1);
    Tweens::LocalMoveY(Require("Items/Obj_che"), kParkedY, 0.5f);
    // A full second, so the half-second slide has ended before the right answer shows.
    co_await Seconds(1);
    ShowRightAndComplete();
  }
};
REGISTER_COMPONENT(GameLevel1138);

}  // namespace Tolvan
