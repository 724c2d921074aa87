#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"

// Two ways of scaling with two fingers. Both read the touches wherever they are, and ignore the input block.
namespace Tolvan {

// Adds the change in the fingers' distance to its target's scale, within hard limits.
class ScaleByTwoFinger final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Null is ignored.
  void SetTarget(Ref<Node> target);
  void SetScaleRange(float min, float max);
  void SetScaleSpeed(float speed) { _speed = speed; }

 private:
  void OnFrame() override;

  float _minValue = 0.1f, _maxValue = 1;
  float _speed = 1;
  // Pixels of spread for one unit of scale.
  float _defaultSpeed = 300;
  // Unset until a pinch has been measured.
  std::optional<float> _lastDistance;
  std::vector<Ref<Node>> _targets;
};

// Scales its target by the fingers' distance as a share of where they began, and moves its own node so that the point
// between them stays put. The limits are soft: one frame may overshoot.
class ScalerByTwoFinger final : public Component {
 public:
  static void Describe(ClassInfo& info);

  Ref<Node> target;
  float scaleSpeed = 1;
  float min = 0, max = 0;

  // Null is ignored.
  void SetTarget(Ref<Node> node);
  void SetRange(float least, float most);

 private:
  void OnFrame() override;

  bool isInit = false;
  // As the pinch began: the fingers' distance and middle, and the own node's place and scale.
  float oriDistance = 0;
  Vec2 pos{0}, oriPos{0};
  float oriScale = 0;
};

}  // namespace Tolvan
