/*
 * Turns the distance between two touches into a node's scale, in two ways. ScaleByTwoFinger works
 * in steps and adds each frame's change to every target. ScalerByTwoFinger takes a snapshot as the
 * pinch begins and works out scale and position from that. Both drop their reference when the
 * touches no longer fit, so the next pinch starts afresh.
 */
#include "mechanics/sensors/Pinch.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(ScaleByTwoFinger);
REGISTER_COMPONENT(ScalerByTwoFinger);

void ScaleByTwoFinger::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("_minValue", &ScaleByTwoFinger::_minValue);
  info.Field("_maxValue", &ScaleByTwoFinger::_maxValue);
  info.Field("_speed", &ScaleByTwoFinger::_speed);
  info.Field("_targets", &ScaleByTwoFinger::_targets);
}

void ScaleByTwoFinger::SetTarget(Ref<Node> target) {
  if (target) _targets = {target};
}

void ScaleByTwoFinger::SetScaleRange(float min, float max) {
  _minValue = min;
  _maxValue = max;
}

void ScaleByTwoFinger::OnFrame() {
  const auto& touches = Service<Input>().Touches();
  // The range is checked here because std::clamp is undefined when its lower limit is above its
  // upper one.
  if (touches.size() < 2 || _targets.empty() || _minValue > _maxValue) return _lastDistance.reset();
  const float distance = glm::distance(touches[0].position, touches[1].position);
  // A newly landed second finger restarts the measurement, so its change is 0 in this frame
  // instead of a jump.
  if (!_lastDistance || touches[1].phase == TouchPhase::Began) _lastDistance = distance;
  // At a speed of 1, a spread from 200 to 260 pixels adds 60 / 300 = 0.2 to the scale.
  const float change = (distance - *std::exchange(_lastDistance, distance)) / _defaultSpeed * _speed;
  for (const Ref<Node>& target : _targets)
    if (target) target->scale = Vec2{std::clamp(target->scale.x + change, _minValue, _maxValue)};
}

void ScalerByTwoFinger::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("target", &ScalerByTwoFinger::target);
  info.Field("scaleSpeed", &ScalerByTwoFinger::scaleSpeed);
  info.Field("min", &ScalerByTwoFinger::min);
  info.Field("max", &ScalerByTwoFinger::max);
}

void ScalerByTwoFinger::SetTarget(Ref<Node> node) {
  if (node) target = node;
}

void ScalerByTwoFinger::SetRange(float least, float most) {
  min = least;
  max = most;
}

void ScalerByTwoFinger::OnFrame() {
  const auto& touches = Service<Input>().Touches();
  if (touches.size() != 2 || !target) {
    isInit = false;
    return;
  }
  const Vec2 first = ScreenToWorld(touches[0].position), second = ScreenToWorld(touches[1].position);
  const float distance = glm::distance(first, second);
  if (!isInit) {
    if (distance == 0) return;  // There is nothing to measure against until the fingers part.
    isInit = true;
    oriDistance = distance;
    pos = (first + second) / 2.f;
    oriPos = GetNode().Position();
    oriScale = GetNode().scale.x;
  }
  // Fingers that go from 2 apart to 3 give 1.5 - 1 = 0.5 at a scaleSpeed of 1.
  const float growth = (distance / oriDistance - 1) * scaleSpeed;
  if ((target->scale.x <= min && growth < 0) || (target->scale.x >= max && growth > 0)) return;
  target->scale = Vec2{oriScale + growth};
  // With the middle 4 to the right of the node's first place, a growth of 0.5 puts the node 2 to
  // the left of it.
  GetNode().SetPosition(oriPos - (pos - oriPos) * growth);
}

}  // namespace Tolvan
