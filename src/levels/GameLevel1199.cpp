/*
 * Wins on a swipe that ends with a vertical value below zero, and counts a click on the role as
 * wrong. The drag callback keeps isDring up to date, so that a click during a swipe is no error.
 */
#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The photographer's sitter has vanished into his turtleneck: swipe the collar down. Poking him is wrong.
class GameLevel1199 final : public BaseGameMode {
  void InitEvent() override {
    Require<AButton>("Obj_yiling/Obj_role").SetClickCallback(this, &GameLevel1199::ShowError);
    collar = Require("Obj_yiling").Add<DragItemY1>();
    collar->distance = -10;
    collar->onDragCB = {this, [this](const PointerEvent& event) { isDring = event.dragging; }};
    collar->onEndDragCB = {this, &GameLevel1199::OnSwipe};
  }

  void ShowError() {
    if (!isDring) ShowWrong();
  }

  void OnSwipe() {
    isDring = false;
    // The direction is tested first: a value of 0 or more returns without calling Win(), and the
    // level stays open.
    if (collar->dataValue.y >= 0 || !Win()) return;
    collar->GetNode().SetActive(false);
    Require("Image/Obj_zan1").SetActive(false);
    Require("Image/Obj_zan2").SetActive(true);
    for (auto path : {"SkeletonNv", "SkeletonZan"}) {
      Require(path).SetActive(true);
      Require<SkeletonView>(path).Play("animation", true);
    }
    CompleteAfter(1);
  }

  Ref<DragItemY1> collar;
  bool isDring = false;
};
REGISTER_COMPONENT(GameLevel1199);

}  // namespace Tolvan
