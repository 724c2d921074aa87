#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Switches the gyroscope on and keeps its readings. The level calls RotateInfo in its own step, then reads them.
class GyroController final : public Component {
 public:
  // Rates are radians a second, and are held within this either way.
  float maxRotateRate = kPi;

  void Init();
  void RotateInfo();
  void UpdateRotate() { RotateInfo(); }

  float GetVecRotateRate() const { return vertRotateRate; }
  float GetHoriRotateRate() const { return horiRotateRate; }
  // The sine of half the sideways tilt, positive to the right.
  float GetattitudeY() const { return attitudeY; }
  bool IsRotateHori(float angle) const { return angle <= horiRotateRate; }

 private:
  void OnFirstFrame() override { Init(); }

  float vertRotateRate = 0, horiRotateRate = 0, attitudeY = 0;
};

}  // namespace Tolvan
