#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

// The same direction as `degrees`, from -180 to 180.
float WrapAngle(float degrees);
// Counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);
// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
// Lands on `to` when it is nearer than `maxStep`.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

struct Rect {
  Vec2 min, max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  // Edges count as inside.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// Where a space's two axes and its origin lie in another space.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  static Transform From(Vec2 position, float degrees, Vec2 scale);
  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Scaled to nothing along some axis.
  bool IsFlat() const;
  // The inverse of a flat transform sends every point to zero.
  Transform Inverse() const;
  Rect Bounds(const Rect& rect) const;
  Transform operator*(const Transform& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  bool operator==(const Transform&) const = default;
};

}  // namespace Engine
