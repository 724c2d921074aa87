/*
 * Builds a smooth line through the control points below a node and converts between world points,
 * shares of the whole curve and positions between the chosen start and end. The curve is rebuilt
 * whenever a query needs it, so moved control points count at once. The start share and the
 * LineRenderer's points, however, are taken once and do not follow such a move.
 */
#include "engine/animation/Spline.h"

#include <algorithm>

#include "engine/render/LineRenderer.h"

namespace Engine {

REGISTER_COMPONENT(SplinePoint);
REGISTER_COMPONENT(SplineConnection);
REGISTER_COMPONENT(Spline);

Spline& SplinePoint::Owner() const {
  Spline* spline = GetNode().GetInParents<Spline>();
  if (!spline) throw Error("{} is on no spline", GetNode().Describe());
  return *spline;
}

void SplineConnection::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("points", &SplineConnection::points);
}

void SplineConnection::OnCreate() {
  // A point holds one connection, so if several list it, the one created last stays.
  for (const Ref<SplinePoint>& point : points) point->connection = this;
}

void Spline::OnCreate() {
  if (auto* line = Find<LineRenderer>()) line->positions = Curve().Points();
}

std::vector<SplinePoint*> Spline::Points() const { return GetNode().GetInChildren<SplinePoint>(true); }

void Spline::StartAt(const SplinePoint& point, bool reversed) {
  startShare_ = ShareOf(point);
  endShare_ = reversed ? 0 : 1;
}

Vec2 Spline::At(float position) const {
  return GetNode().LocalToWorld(Curve().At(glm::mix(startShare_, endShare_, position)));
}

float Spline::NearestPosition(Vec2 point) const {
  return std::clamp(PositionOfShare(Curve().NearestShare(GetNode().WorldToLocal(point))), 0.f, 1.f);
}

Vec2 Spline::NearestPoint(Vec2 point) const {
  const Polyline curve = Curve();
  return GetNode().LocalToWorld(curve.At(curve.NearestShare(GetNode().WorldToLocal(point))));
}

Vec2 Spline::Tangent(const SplinePoint& point) const {
  constexpr float kReach = 0.05f;
  const Polyline curve = Curve();
  const float share = ShareOf(point);
  // Taken from a little before the point to a little after it. At an end of the curve one of the
  // two is clamped to the point itself, which leaves the direction of the other side.
  return Normalized(GetNode().WorldTransform().Vector(curve.At(share + kReach) - curve.At(share - kReach)));
}

Polyline Spline::Curve() const {
  std::vector<Vec2> places;
  for (const SplinePoint* point : Points()) places.push_back(point->GetNode().LocalPosition());
  // A Polyline needs a point, so a spline without control points shrinks to its node's origin.
  if (places.empty()) places.emplace_back(0);
  return Polyline::Smooth(places);
}

// The point must belong to this spline. Searching works because the curve passes through its
// control points.
float Spline::ShareOf(const SplinePoint& point) const {
  // The end of a loop lies on its start.
  return Points().back() == &point ? 1 : Curve().NearestShare(point.GetNode().LocalPosition());
}

float Spline::PositionOfShare(float share) const {
  // Undoes the blend in At. Reversed from a start at 0.25, the share 0.1 is at -0.15 / -0.25 =
  // 0.6, and 0.5 is at -1, behind the start. When start and end coincide there is no way to go,
  // and everything is at 0.
  return startShare_ == endShare_ ? 0 : (share - startShare_) / (endShare_ - startShare_);
}

}  // namespace Engine
