/*
 * Measures the pointer's movement in each frame and, while pressed, has the subclass turn the node
 * by its square, so twice the movement turns it four times as far.
 */
#include "mechanics/movers/MoveCompass.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(MoveCompass);
REGISTER_COMPONENT(MoveCompass1);

void PointerTurner::OnFrame() {
  const Vec2 pointer = Service<Input>().PointerPosition();
  if (isPress) Turn(pointer - endPos);
  // Stored even while not pressed, so a new press does not begin with a jump.
  endPos = pointer;
}

void MoveCompass::Turn(Vec2 movement) {
  constexpr float kGain = 20;
  GetNode().angle = WrapAngle(GetNode().angle - glm::dot(movement, movement) * kFrameTime * kGain);
}

void MoveCompass1::Turn(Vec2 movement) {
  constexpr float kGain = 5, kLimit = 30;
  if (movement.x != 0) dir = glm::sign(movement.x);
  v += dir * glm::dot(movement, movement) * kFrameTime * kGain;
  // Only the shown angle is clamped: at v = 50 the node stays at 30 until v has come back by 20.
  GetNode().SetWorldAngle(std::clamp(v, -kLimit, kLimit));
}

}  // namespace Tolvan
