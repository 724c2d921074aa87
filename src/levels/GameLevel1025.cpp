#include "levels/Level.h"
#include "mechanics/sensors/ShakePhone.h"

namespace Tolvan {

// The wet dog will not be dragged to the towel. Shake the phone, and he dries himself the way dogs do.
class GameLevel1025 final : public BaseGameMode {
  void InitEvent() override {
    state1 = Require("state1");
    state1->Add<DragItem>().onEndDragCB = {this, [this] { ShowWrongAt(*state1); }};
    GetNode().Add<ShakePhone>().SetAction({this, &GameLevel1025::RefreshPanel}, 0.5f);
  }

  void RefreshPanel() {
    if (!Win()) return;
    state1->SetActive(false);
    Require("state2").SetActive(true);
    Require<SkeletonView>("Owner").Play("soaked");
    CompleteAfter(1.3f);
  }

  Ref<Node> state1;
};
REGISTER_COMPONENT(GameLevel1025);

}  // namespace Tolvan
