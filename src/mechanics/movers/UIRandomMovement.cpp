/*
 * Wanders between the corners of a box around the node's first position, one tween at a time. Each
 * finished leg calls GenerateNewTargetPosition, which picks a corner and starts the next leg.
 * Nothing moves until OnFirstFrame has stored the home.
 */
#include "mechanics/movers/UIRandomMovement.h"

namespace Tolvan {

REGISTER_COMPONENT(UIRandomMovement);

void UIRandomMovement::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("moveSpeed", &UIRandomMovement::moveSpeed);
  info.Field("minX", &UIRandomMovement::minX);
  info.Field("maxX", &UIRandomMovement::maxX);
  info.Field("minY", &UIRandomMovement::minY);
  info.Field("maxY", &UIRandomMovement::maxY);
}

void UIRandomMovement::OnFirstFrame() {
  startPosition = GetNode().LocalPosition();
  GenerateNewTargetPosition();
}

void UIRandomMovement::StopMove() {
  Tweens::Kill(GetNode());
  canMove = false;
  SetEnabled(false);
}

void UIRandomMovement::StartMove() {
  SetEnabled(true);
  canMove = true;
  GenerateNewTargetPosition();
}

void UIRandomMovement::GenerateNewTargetPosition() {
  if (!GetNode().IsActive() || !canMove || !startPosition) return;
  const Vec2 corners[] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
  // Every second leg ends at corner 0: from home (0, 0) the default box may give (3, 3), (-3, -3),
  // (3, -3).
  index = index == 0 ? Random::Int(1, 4) : 0;
  targetPosition = *startPosition + corners[index];
  MoveTowardsTarget();
}

void UIRandomMovement::MoveTowardsTarget() {
  if (moveSpeed <= 0 || !startPosition) return;
  // From (-3, -3) to (3, 3) is about 8.49 units, so 4.24 seconds at speed 2.
  const float seconds = glm::distance(GetNode().LocalPosition(), targetPosition) / moveSpeed;
  leg.Kill();
  leg = Tweens::LocalPath(GetNode(), {*startPosition, targetPosition}, seconds, PathType::CatmullRom)
            .Ease(Ease::Linear)
            .OnComplete({this, &UIRandomMovement::GenerateNewTargetPosition});
}

}  // namespace Tolvan
