#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

// A line through points that is walked by distance.
class Polyline {
 public:
  // Needs at least one point.
  explicit Polyline(const std::vector<Vec2>& points);
  // The Catmull-Rom curve through the points, in short straight pieces.
  static Polyline Smooth(const std::vector<Vec2>& points);

  // The point after that share of the length; beyond 0 and 1, the ends.
  Vec2 At(float share) const;
  // The share at which the line comes nearest to the point.
  float NearestShare(Vec2 point) const;
  const std::vector<Vec2>& Points() const { return points_; }

 private:
  std::vector<Vec2> points_;
  // From the start to each point.
  std::vector<float> distances_;
};

}  // namespace Engine
