/*
 * Moves a node along a spline frame by frame. A step ends on the nearest control point within its
 * reach, so a long one does not jump over any; there the event fires, and at a junction the
 * selector may name a point on another spline to go on from.
 */
#include "engine/animation/SplineFollower.h"

#include <algorithm>

namespace Engine {
namespace {

// A follower that brakes toward a point would otherwise never quite get there.
constexpr float kCloseEnough = 0.01f;

}  // namespace

REGISTER_COMPONENT(SplineFollower);

void SplineFollower::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("spline", &SplineFollower::spline);
  info.Field("position", &SplineFollower::position);
  info.Field("speed", &SplineFollower::speed);
  info.Field("direction", &SplineFollower::direction, {"Forward", "Backward"});
  info.Field("selector", &SplineFollower::selector);
  info.Field("onPositionReached", &SplineFollower::onPositionReached);
}

void SplineFollower::OnFrame() {
  if (spline && speed > 0) Advance(speed * kFrameTime);
  // Also done without speed, so the node follows when other code changes the position or moves the
  // spline.
  if (spline) GetNode().SetPosition(spline->At(position));
}

void SplineFollower::Advance(float step) {
  const float sign = direction == Direction::Forward ? 1 : -1;
  SplinePoint* reached = nullptr;
  float reach = step + kCloseEnough;
  for (SplinePoint* point : spline->Points()) {
    const float at = spline->PositionOf(*point), ahead = (at - position) * sign;
    // Leaves out points behind the start, and the one the follower stands on, where it would
    // otherwise arrive anew in every frame. `reach` shrinks to the nearest so far: a step of 0.2
    // from 0.1 meets points at 0.15 and 0.25 and stops at 0.15, dropping the rest of the step.
    if (at < 0 || ahead <= 0 || ahead > reach) continue;
    reached = point;
    reach = ahead;
  }
  if (reached)
    Arrive(*reached);
  else
    position = std::clamp(position + step * sign, 0.f, 1.f);
}

void SplineFollower::Arrive(SplinePoint& point) {
  position = spline->PositionOf(point);
  // Moved before the event, so that its subscribers find the node on the point.
  GetNode().SetPosition(spline->At(position));
  onPositionReached();
  if (!selector || !point.connection) return;
  const SplinePoint& next = selector->SelectConnectedControlPoint(*this, point.connection, point);
  spline = next.Owner();
  // The chosen point may lie behind the new spline's start, where its position is below 0.
  position = std::clamp(spline->PositionOf(next), 0.f, 1.f);
  // From an end there is only one way to go.
  if (position == 0) direction = Direction::Forward;
  if (position == 1) direction = Direction::Backward;
}

}  // namespace Engine
