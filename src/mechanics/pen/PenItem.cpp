/*
 * Steers the spline follower by its speed alone: each held frame finds the spline position nearest
 * the pointer and sets a speed in proportion to the gap.
 */
#include "mechanics/pen/PenItem.h"

#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(PenController);
REGISTER_COMPONENT(PenItem);

void PenController::Describe(ClassInfo& info) {
  SplineFollower::Describe(info);
  info.Operation("OnPosReached", &PenController::OnPosReached);
}

void PenItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("speed", &PenItem::speed);
  info.Operation("OnPositionReached", &PenItem::OnPositionReached);
}

void PenItem::OnFrame() {
  if (!splineController) return;
  const Input& input = Service<Input>();
  if (splineController->spline && input.IsPointerHeld() && speed > 0) {
    tarPos = input.PointerWorldPosition();
    tarTf = splineController->spline->NearestPosition(tarPos);
    // A gap of 0.5 with `speed` 60 gives 0.5 / (60 * kFrameTime). The gap has no sign, so the
    // direction must be set elsewhere.
    splineController->speed = std::abs(tarTf - splineController->position) / (speed * kFrameTime);
  } else if (input.PointerWentUp()) {
    // Without this the follower would keep the last speed after the release.
    splineController->speed = 0;
  }
}

}  // namespace Tolvan
