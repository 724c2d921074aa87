/*
 * Rocks the node through a chain of tweens in which each completion starts the next. `byValue` is
 * both the width and the side DoGo heads for, so DoBack flips its sign before every further swing.
 */
#include "mechanics/movers/ResBubbleAnimation.h"

#include <cmath>

namespace Tolvan {

REGISTER_COMPONENT(ResBubbleAnimation);

void ResBubbleAnimation::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("byValue", &ResBubbleAnimation::byValue);
  info.Field("duratation", &ResBubbleAnimation::duratation);
  info.Field("ease", &ResBubbleAnimation::ease);
}

void ResBubbleAnimation::StartDoAnima() {
  constexpr float kFullSwing = 30;
  const float angle = std::nearbyint(WrapAngle(GetNode().WorldAngle()));
  // A node standing at 30 takes 30 as `byValue`, so its first swing crosses to -30. The rounding
  // above makes the exact comparison work.
  if (std::abs(angle) == kFullSwing) byValue = angle;
  SwingTo(-byValue).Ease(Ease::OutSine).OnComplete({this, &ResBubbleAnimation::DoGo});
}

void ResBubbleAnimation::ExcuteAnimation(float dir) {
  // Deactivation clears this flag, and StartDoAnima alone does not raise it again.
  rotate = true;
  if (dir >= 0) byValue = -byValue;
  StartDoAnima();
}

void ResBubbleAnimation::DoGo() { SwingTo(byValue).Ease(ease).OnComplete({this, &ResBubbleAnimation::DoBack}); }

void ResBubbleAnimation::DoBack() {
  // Looked at only between swings, so clearing `rotate` lets the present one finish before the
  // node snaps upright.
  if (rotate) {
    byValue = -byValue;
    DoGo();
  } else {
    GetNode().angle = 0;
  }
}

// One swing at a time: a second chain of them would flip `byValue` out of turn.
Tween ResBubbleAnimation::SwingTo(float degrees) {
  swing.Kill();
  return swing = Tweens::Rotate(GetNode(), degrees, duratation);
}

}  // namespace Tolvan
