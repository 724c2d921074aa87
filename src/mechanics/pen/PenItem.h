#pragma once

#include "core/Prelude.h"
#include "engine/animation/SplineFollower.h"

namespace Tolvan {

// The pen's follower.
class PenController final : public SplineFollower {
 public:
  static void Describe(ClassInfo& info);

  // Negative for backward.
  void SetDirection(int value) { direction = value < 0 ? Direction::Backward : Direction::Forward; }
  void OnPosReached() { Log::Debug("OnPosReached"); }
};

// Drives the follower on its node while the pointer is held: the farther along the spline the finger is, the faster.
class PenItem final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // The pen needs about this many frames to catch up.
  float speed = 60;
  // The last world point touched, and the position on the spline that is nearest to it.
  Vec2 tarPos{0};
  float tarTf = 0;

  void OnPositionReached() { Log::Debug("OnPositionReached"); }

 private:
  void OnFirstFrame() override { splineController = Find<SplineFollower>(); }
  void OnFrame() override;

  Ref<SplineFollower> splineController;
};

}  // namespace Tolvan
