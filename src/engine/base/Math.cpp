/*
 * Implements angles, steps and 2D transforms on top of glm. A transform is two axes and an origin,
 * so points are mapped by weighting the axes, and rotation reuses the same path.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace Engine {

// Takes off the nearest whole number of turns: 270 becomes -90.
float WrapAngle(float degrees) { return std::remainder(degrees, 360.f); }

Vec2 Rotated(Vec2 v, float degrees) { return Transform::From({}, degrees, {1, 1}).Vector(v); }

Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

bool Transform::IsFlat() const { return std::abs(Determinant()) < 1e-16f; }

Transform Transform::Inverse() const {
  if (IsFlat()) return {{}, {}, {}};
  const float determinant = Determinant();
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Needs the inverted axes in place, since it sends the old origin through them.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  // Absolute extents add up: a unit square turned by 45 degrees needs about 1.41 each way.
  const Vec2 size = glm::abs(xAxis * rect.Size().x) + glm::abs(yAxis * rect.Size().y);
  return Rect::Around(Point(rect.Centre()), size);
}

}  // namespace Engine
