#include "engine/physics/Convex.h"

#include <algorithm>

namespace Engine {
namespace {

// In world units: about a sixth of a canvas unit, squared. The solver cannot weigh less.
constexpr float kLeastArea = 1e-6f;

// Positive where the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(std::span<const Vec2> corners) {
  float twice = 0;
  for (size_t i = 2; i < corners.size(); ++i) twice += Turn(corners[0], corners[i - 1], corners[i]);
  return twice / 2;
}

// A corner that can be cut off: it is not reflex, and no other corner lies in it.
bool IsEar(const Triangle& corner, const std::vector<Vec2>& outline) {
  const Vec2 a = corner[0], b = corner[1], c = corner[2];
  if (const float turn = Turn(a, b, c); turn <= 0) return turn == 0;
  return std::ranges::none_of(outline, [&](Vec2 p) {
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

}  // namespace

Rect Convex::Bounds() const {
  Rect bounds{points[0], points[0]};
  for (Vec2 point : Corners()) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return {bounds.min - radius, bounds.max + radius};
}

void AppendPolygon(std::span<const Vec2> corners, const Transform& transform, std::vector<Convex>& pieces) {
  Convex piece;
  for (Vec2 corner : corners) piece.points[piece.count++] = transform.Point(corner);
  const float area = SignedArea(piece.Corners());
  if (area < 0) std::reverse(piece.points.begin(), piece.points.begin() + piece.count);
  if (std::abs(area) > kLeastArea) pieces.push_back(piece);
}

void Triangulate(std::vector<Vec2> outline, std::vector<Triangle>& triangles) {
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  // An outline that crosses itself may run out of ears; the rest of it is dropped.
  for (size_t at = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); at %= outline.size()) {
    const size_t count = outline.size();
    const Triangle corner{outline[(at + count - 1) % count], outline[at], outline[(at + 1) % count]};
    if (IsEar(corner, outline)) {
      triangles.push_back(corner);
      outline.erase(outline.begin() + static_cast<ptrdiff_t>(at));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
}

}  // namespace Engine
