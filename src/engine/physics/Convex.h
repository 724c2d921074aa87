#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

// What colliders are made of: everything within `radius` of a point (a circle), of a segment (a capsule), or of a
// counter-clockwise triangle or quad.
struct Convex {
  std::span<const Vec2> Corners() const { return {points.data(), static_cast<size_t>(count)}; }
  Rect Bounds() const;

  std::array<Vec2, 4> points{};
  int count = 0;
  float radius = 0;
};

using Triangle = std::array<Vec2, 3>;

// Appends the transformed triangle or quad, in either winding, unless it has next to no area.
void AppendPolygon(std::span<const Vec2> corners, const Transform& transform, std::vector<Convex>& pieces);
// Appends triangles that cover a simple polygon, which may be concave.
void Triangulate(std::vector<Vec2> outline, std::vector<Triangle>& triangles);

}  // namespace Engine
