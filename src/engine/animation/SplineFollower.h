#pragma once

#include "engine/animation/Spline.h"

namespace Engine {

class SplineFollower;

// Decides where a follower goes at a junction.
class JunctionSelector : public Component {
 public:
  virtual SplinePoint& SelectConnectedControlPoint(SplineFollower& caller, const SplineConnection& connection,
                                                   SplinePoint& currentControlPoint) = 0;
};

// Moves its node along a spline, and stops at its ends. With a selector it changes splines at junctions.
class SplineFollower : public Component {
 public:
  enum class Direction { Forward, Backward };

  static void Describe(ClassInfo& info);

  Ref<Spline> spline;
  // From 0 to 1, and how much of that it covers in a second.
  float position = 0;
  float speed = 0;
  Direction direction = Direction::Forward;
  Ref<JunctionSelector> selector;
  // At every control point.
  Event<> onPositionReached;

 private:
  void OnFrame() override;
  void Advance(float step);
  void Arrive(SplinePoint& point);
};

}  // namespace Engine
