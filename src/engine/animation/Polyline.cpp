/*
 * Keeps the distance from the start to each point, so that a share of the length can be turned
 * into a place and a place into a share. Smooth samples a curve into straight pieces first, and
 * distances then run along those pieces.
 */
#include "engine/animation/Polyline.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPiecesPerSpan = 10;

// Between b and c.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Polyline::Polyline(const std::vector<Vec2>& points) : points_(points), distances_(points.size()) {
  for (size_t i = 1; i < points.size(); ++i)
    distances_[i] = distances_[i - 1] + glm::distance(points[i - 1], points[i]);
}

Polyline Polyline::Smooth(const std::vector<Vec2>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  // Repeats the first and last points as the neighbours that the outer spans lack.
  const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
  std::vector<Vec2> curve;
  for (int span = 0; span < last; ++span)
    for (int piece = 0; piece < kPiecesPerSpan; ++piece)
      curve.push_back(CatmullRom(point(span - 1), point(span), point(span + 1), point(span + 2),
                                 static_cast<float>(piece) / kPiecesPerSpan));
  // Each span leaves out its own end, which the next one adds as its start, so the last point is
  // still missing. Three points give 2 * 10 + 1 = 21; a single point gives just itself.
  curve.push_back(points.back());
  return Polyline(curve);
}

Vec2 Polyline::At(float share) const {
  const float distance = std::max(share, 0.f) * distances_.back();
  // The first point strictly farther along, so the two distances used below differ even where
  // points coincide. For distances 0, 3 and 7, a share of 0.5 is 3.5, which lies (3.5 - 3) / 4 =
  // 0.125 of the way from the second point to the third.
  const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
  if (next == points_.size()) return points_.back();
  const float from = distances_[next - 1];
  return glm::mix(points_[next - 1], points_[next], (distance - from) / (distances_[next] - from));
}

float Polyline::NearestShare(Vec2 point) const {
  float nearest = glm::distance(point, points_.front()), share = 0;
  for (size_t i = 1; i < points_.size(); ++i) {
    const Vec2 from = points_[i - 1], way = Normalized(points_[i] - from);
    const float along = std::clamp(glm::dot(point - from, way), 0.f, distances_[i] - distances_[i - 1]);
    const float distance = glm::distance(point, from + way * along);
    // Of equally near places the first one wins, so the point where a closed line meets itself has
    // share 0.
    if (distance >= nearest || distances_.back() == 0) continue;
    nearest = distance;
    share = (distances_[i - 1] + along) / distances_.back();
  }
  return share;
}

}  // namespace Engine
