/*
 * Advances the active tweens once per Tweens phase and drops the ended ones afterwards. A step
 * turns the frame count into a loop number and a share of that loop, and Show turns these into a
 * value through the ease and the course. The finish goes through Kill(true), which shows the exact
 * end before onComplete.
 */
#include "engine/animation/TweenRunner.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/World.h"

namespace Engine {

void RunningTween::Step() {
  // Time is counted in frames of a sixtieth of a second: with a delay of 0.5, frame 30 is time 0.
  const double time = ++frames_ / 60.0 - delay;
  if (time < -kTimeTolerance) return;
  if (duration <= 0 || (loops != Tween::kForever && time + kTimeTolerance >= static_cast<double>(duration) * loops))
    return Kill(true);
  // With a duration of 0.5, time 0.75 is loop 1 at share 0.5.
  const int loop = static_cast<int>(time / duration);
  Show(loop, static_cast<float>(time / duration - loop));
}

void RunningTween::Kill(bool complete) {
  if (!IsActive()) return;
  // Marked first, so a callback below that kills this tween again returns at the check above.
  MarkGone();
  if (!complete || loops == Tween::kForever) return;
  // Ends on the last loop at full share. Two yoyo loops end on loop 1, which runs backwards, and
  // so back at the start value.
  Show(std::max(loops, 1) - 1, 1);
  onComplete();
}

void RunningTween::Show(int loop, float share) {
  // At its first showing a tween takes its axes from rivals that have already started. A Move that
  // meets a new MoveX keeps y; one left with no axes still calls onUpdate and completes.
  if (!course_) {
    course_ = plan(property.get());
    if (property.kind != TweenProperty::Kind::Other)
      for (RunningTween* rival : Service<TweenRunner>().TweensOf(*target))
        if (rival != this && rival->course_ && rival->property.kind == property.kind)
          rival->property.axes &= ~property.axes;
  }
  if (property.axes != TweenProperty::kNone) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Vec2 value = course_(Eased(ease, backwards ? 1 - share : share));
    if (property.axes == TweenProperty::kX) value.y = property.get().y;
    if (property.axes == TweenProperty::kY) value.x = property.get().x;
    property.set(value);
  }
  onUpdate();
}

TweenRunner::TweenRunner() { World::Current().On(Phase::Tweens, {this, &TweenRunner::Step}); }

RunningTween& TweenRunner::Add() { return *tweens_.emplace_back(std::make_unique<RunningTween>()); }

std::vector<RunningTween*> TweenRunner::TweensOf(const Object& target) const {
  std::vector<RunningTween*> found;
  for (const auto& tween : tweens_)
    if (tween->IsActive() && tween->target == &target) found.push_back(tween.get());
  return found;
}

void TweenRunner::Step() {
  // Those that callbacks add wait for the next frame.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i)
    if (RunningTween& tween = *tweens_[i]; tween.IsActive() && !tween.paused) Guarded([&] { tween.Step(); });
  // Erasing waits until the loop is over, so the indices and the tween being stepped stay valid.
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
}

}  // namespace Engine
