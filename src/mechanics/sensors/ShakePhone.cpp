/*
 * Compares the vertical acceleration of successive frames and runs the action on a large enough
 * rise.
 */
#include "mechanics/sensors/ShakePhone.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(ShakePhone);

void ShakePhone::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("distance", &ShakePhone::SetDistance);
}

void ShakePhone::SetAction(Callback<> shakeListener, float shakeSensitive) {
  shakeAction = std::move(shakeListener);
  SetDistance(shakeSensitive);
}

void ShakePhone::SetDistance(float value) { distance = std::clamp(value, 0.f, 1.f); }

void ShakePhone::OnFrame() {
  if (!isShark) Shake();
}

void ShakePhone::Shake() {
  const float y = Service<Input>().Acceleration().y;
  // The exchange stores y whether or not it fires: -0.2 followed by 0.7 is a rise of 0.9, over a
  // limit of 0.75.
  if (y - std::exchange(old_y, y) <= distance || !shakeAction) return;
  isShark = true;
  shakeAction();
}

}  // namespace Tolvan
