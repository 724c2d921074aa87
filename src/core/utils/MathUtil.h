#pragma once

#include <vector>

// Bezier curves, on vectors of any dimension.
namespace Tolvan::MathUtil {

template <class Point>
Point Bezier2(Point startPos, Point controlPos, Point endPos, float t) {
  const float s = 1 - t;
  return s * s * startPos + 2 * t * s * controlPos + t * t * endPos;
}

template <class Point>
Point Bezier3(Point startPos, Point controlPos1, Point controlPos2, Point endPos, float t) {
  return (1 - t) * Bezier2(startPos, controlPos1, controlPos2, t) + t * Bezier2(controlPos1, controlPos2, endPos, t);
}

// `count` points at even steps of t, without the start point.
template <class Point>
std::vector<Point> Bezier2Path(Point startPos, Point controlPos, Point endPos, float count) {
  std::vector<Point> path;
  for (int k = 1; k <= static_cast<int>(count); ++k)
    path.push_back(Bezier2(startPos, controlPos, endPos, static_cast<float>(k) / count));
  return path;
}

}  // namespace Tolvan::MathUtil
