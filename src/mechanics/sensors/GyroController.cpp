/*
 * Copies the gyroscope's rates, clamped on each axis, and one attitude component into fields, so
 * the getters return what the last RotateInfo call read.
 */
#include "mechanics/sensors/GyroController.h"

#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(GyroController);

void GyroController::Init() { Service<Input>().gyroscopeEnabled = true; }

void GyroController::RotateInfo() {
  const Input& input = Service<Input>();
  const Vec3 rate = glm::clamp(input.RotationRate(), -maxRotateRate, maxRotateRate);
  vertRotateRate = rate.x;
  horiRotateRate = rate.y;
  attitudeY = input.Attitude().y;
}

}  // namespace Tolvan
