/*
 * Starts an endless scale tween when the component is created, and passes Play and Pause on to its
 * handle.
 */
#include "engine/animation/TweenAnimation.h"

namespace Engine {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("scale", &TweenAnimation::scale);
  info.Field("duration", &TweenAnimation::duration);
  info.Field("ease", &TweenAnimation::ease);
}

void TweenAnimation::OnCreate() {
  tween_ = Tweens::Scale(GetNode(), scale, duration).Ease(ease).Loops(Tween::kForever, LoopType::Yoyo);
  // A Pause before creation reached only an empty handle, so the flag carries it over to the new
  // tween.
  if (paused_) tween_.Pause();
}

void TweenAnimation::Play() {
  paused_ = false;
  tween_.Play();
}

void TweenAnimation::Pause() {
  paused_ = true;
  tween_.Pause();
}

}  // namespace Engine
