#pragma once

#include <cmath>

#include "core/Prelude.h"

namespace Tolvan {

// Game time counted in frames. Frame times summed in a float drift off the round figure: a second came on the 61st
// frame, and a long countdown ran out whole frames early or late. This clock keeps an exact count, so a time lands on
// the frame that it names: 1 s on the 60th, 4.5 s on the 270th.
class FrameClock {
 public:
  // One frame more.
  void Tick() { frames_ += 1; }
  // For those handed the frame time, which tests may make longer.
  void Advance(float seconds) { frames_ += std::round(seconds * kFramesPerSecond * kParts) / kParts; }
  void Reset() { frames_ = 0; }

  float Seconds() const { return static_cast<float>(frames_ / kFramesPerSecond); }
  // From the first frame at which that much time has gone by.
  bool HasReached(float seconds) const { return frames_ >= seconds * kFramesPerSecond - kSlack; }
  // From the frame after that.
  bool HasPassed(float seconds) const { return frames_ > seconds * kFramesPerSecond + kSlack; }

 private:
  static constexpr double kFramesPerSecond = 60;
  static_assert(kFrameTime == static_cast<float>(1 / kFramesPerSecond));
  // Odd frame times are counted in these parts of a frame, which add up without rounding.
  static constexpr double kParts = 1024;
  // A length given as a float is a hair off its round figure too.
  static constexpr double kSlack = 1e-3;

  double frames_ = 0;
};

}  // namespace Tolvan
