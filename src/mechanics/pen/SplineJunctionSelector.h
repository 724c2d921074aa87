#pragma once

#include "core/Prelude.h"
#include "engine/animation/SplineFollower.h"

namespace Tolvan {

// Sends a pen down the spline that sets out most nearly toward the finger, and makes that spline start here.
class SplineJunctionSelector final : public JunctionSelector {
 public:
  // Of the way from a to b, in degrees.
  static float GetAngleBetweenPoints(Vec2 a, Vec2 b);

  SplinePoint& SelectConnectedControlPoint(SplineFollower& caller, const SplineConnection& connection,
                                           SplinePoint& currentControlPoint) override;
};

}  // namespace Tolvan
