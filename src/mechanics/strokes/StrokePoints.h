#pragma once

#include <cmath>
#include <vector>

#include "core/Prelude.h"

namespace Tolvan {

// The points that one step of a stroke lays down: `spacing` apart from `start` on, and short of `end`, where the next
// step begins.
inline std::vector<Vec2> StrokePoints(Vec2 start, Vec2 end, float spacing) {
  const int count = spacing > 0 ? static_cast<int>(std::nearbyint(glm::distance(start, end) / spacing)) : 0;
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) points.push_back(start + Normalized(end - start) * (spacing * static_cast<float>(i)));
  return points;
}

}  // namespace Tolvan
