/*
 * Chooses the way on at a junction by comparing angles. For each connected point, the direction to
 * the finger is set against the heading in which its spline leaves the junction, and the smallest
 * turn wins. The finger's position is the `tarPos` of the caller's PenItem; without a PenItem the
 * current point is returned and no spline is restarted.
 */
#include "mechanics/pen/SplineJunctionSelector.h"

#include <cmath>
#include <limits>

#include "mechanics/pen/PenItem.h"

namespace Tolvan {
namespace {

bool IsLast(const SplinePoint& point) { return point.Owner().Points().back() == &point; }

}  // namespace

REGISTER_COMPONENT(SplineJunctionSelector);

float SplineJunctionSelector::GetAngleBetweenPoints(Vec2 a, Vec2 b) {
  return Degrees(std::atan2(b.y - a.y, b.x - a.x));
}

SplinePoint& SplineJunctionSelector::SelectConnectedControlPoint(SplineFollower& caller,
                                                                 const SplineConnection& connection,
                                                                 SplinePoint& currentControlPoint) {
  const auto* pen = caller.Find<PenItem>();
  if (!pen) return currentControlPoint;

  SplinePoint* chosen = &currentControlPoint;
  float leastTurn = std::numeric_limits<float>::infinity();
  for (const Ref<SplinePoint>& point : connection.points) {
    if (!point) continue;
    const Spline& spline = point->Owner();
    const Vec2 nearest = spline.NearestPoint(caller.GetNode().Position()), at = point->GetNode().Position();
    const float angle = GetAngleBetweenPoints(nearest, pen->tarPos);
    Log::Debug("pos=>({}, {}) segment=>({}, {})", nearest.x, nearest.y, at.x, at.y);
    Log::Debug("Angle between points: {}", angle);
    // The tangent at a last point leads off the spline, so it is reversed: (0, 1) there counts as
    // a heading of -90 degrees.
    const float heading = GetAngleBetweenPoints({0, 0}, spline.Tangent(*point) * (IsLast(*point) ? -1.f : 1.f));
    // Wrapping makes 170 and -170 degrees 20 apart, not 340. On a tie the earlier point stays
    // chosen.
    if (const float turn = std::abs(WrapAngle(angle - heading)); turn < leastTurn) {
      leastTurn = turn;
      chosen = point.Get();
    }
  }

  Log::Debug("connection=>{}", chosen->GetNode().name);
  // Also runs for the current point, when the connection holds no set reference.
  chosen->Owner().StartAt(*chosen, IsLast(*chosen));
  Log::Debug("SelectConnectedControlPoint=>{}", chosen->GetNode().name);
  return *chosen;
}

}  // namespace Tolvan
