#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/animation/Tween.h"

namespace Tolvan {

// An idle wander: through the node's home to the bottom left corner of a box around it, then to a random other
// corner, and so on. A press on a drag component of the node stops it.
class UIRandomMovement final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Canvas units a second.
  float moveSpeed = 2;
  float minX = -3, maxX = 3, minY = -3, maxY = 3;
  bool canMove = true;

  // Kills all the node's tweens.
  void StopMove();
  void StartMove();
  void GenerateNewTargetPosition();
  void MoveTowardsTarget();

 private:
  void OnFirstFrame() override;

  // Local positions; home is known from the first frame on.
  std::optional<Vec2> startPosition;
  Vec2 targetPosition{0};
  // The corner, counter-clockwise from the bottom left.
  int index = 0;
  Tween leg;
};

}  // namespace Tolvan
