#pragma once

#include <vector>

#include "engine/animation/Polyline.h"
#include "engine/scene/Component.h"

namespace Engine {

class Spline;
class SplineConnection;

// A control point: a child of its spline's node.
class SplinePoint final : public Component {
 public:
  Spline& Owner() const;

  // The junction that it is part of, if any.
  Ref<SplineConnection> connection;
};

// A junction: control points of several splines that lie in one place. Template field: `points`.
class SplineConnection final : public Component {
 public:
  static void Describe(ClassInfo& info);

  std::vector<Ref<SplinePoint>> points;

 private:
  void OnCreate() override;
};

// A smooth curve through the control points below its node, which a LineRenderer on the node shows. A position on it
// runs by distance from 0 at its start to 1 at its end. Points are in the world.
class Spline final : public Component {
 public:
  // In the order of the tree, wherever the spline starts.
  std::vector<SplinePoint*> Points() const;
  // From now on it runs from this point to its last or, reversed, to its first. Its shape stays.
  void StartAt(const SplinePoint& point, bool reversed);

  Vec2 At(float position) const;
  // Below 0 for a point that lies behind the start.
  float PositionOf(const SplinePoint& point) const { return PositionOfShare(ShareOf(point)); }
  float NearestPosition(Vec2 point) const;
  // Of the whole curve, also behind its start.
  Vec2 NearestPoint(Vec2 point) const;
  // The curve's direction there, toward the last control point.
  Vec2 Tangent(const SplinePoint& point) const;

 private:
  void OnCreate() override;
  // In the node's own space. A "share" is a place along this, whatever the start.
  Polyline Curve() const;
  float ShareOf(const SplinePoint& point) const;
  float PositionOfShare(float share) const;

  float startShare_ = 0, endShare_ = 1;
};

}  // namespace Engine
