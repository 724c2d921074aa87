#include "mechanics/pen/PenItem.h"

namespace Tolvan {

// A toy without an end: a pen runs after the finger along the lines of a drawing. The pen steers itself, so all that
// is left here are operations for buttons that push it on or stop it.
class GameLevel2101 final : public Component {
 public:
  static void Describe(ClassInfo& info) {
    Component::Describe(info);
    info.Field("moveSpeed", &GameLevel2101::moveSpeed);
    for (const char* name : {"MovePen", "OnMoveUp", "OnMoveDown", "OnMoveLeft", "OnMoveRight"})
      info.Operation(name, &GameLevel2101::MovePen);
    info.Operation("StopMovePen", &GameLevel2101::StopMovePen);
  }

 private:
  void OnCreate() override { InitEvent(); }
  void InitEvent() { splineController = Require<SplineFollower>("PenItem"); }
  void MovePen() { splineController->speed = moveSpeed; }
  void StopMovePen() { splineController->speed = 0; }

  Ref<SplineFollower> splineController;
  float moveSpeed = 1;
};
REGISTER_COMPONENT(GameLevel2101);

}  // namespace Tolvan
