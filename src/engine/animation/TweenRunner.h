#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

// What lies behind Tween handles. Game code needs only Tween.h.
namespace Engine {

// Maps eased progress, which may overshoot 0 to 1, to a value.
using TweenCourse = std::function<Vec2(float)>;

// One or two numbers of a target that a tween changes.
struct TweenProperty {
  // Tweens of one kind on one target compete; those of kind Other never do.
  enum class Kind { Position, Scale, Angle, Alpha, Fill, Other };
  enum Axes { kNone = 0, kX = 1, kY = 2, kBoth = kX | kY };

  Kind kind;
  std::function<Vec2()> get;
  std::function<void(Vec2)> set;
  int axes = kBoth;
};

class RunningTween : public Object {
 public:
  bool IsActive() const { return IsAlive() && target; }
  void Step();
  void Kill(bool complete);

  Ref<Object> target;
  TweenProperty property;
  // Asked once, with the property's value at the start.
  std::function<TweenCourse(Vec2)> plan;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool paused = false;
  Callback<> onUpdate, onComplete;

 private:
  void Show(int loop, float share);

  TweenCourse course_;
  int frames_ = 0;
};

class TweenRunner : public Object {
 public:
  TweenRunner();

  RunningTween& Add();
  // A snapshot of the active ones, oldest first.
  std::vector<RunningTween*> TweensOf(const Object& target) const;

 private:
  void Step();

  // Freed only between steps, so a tween can be killed from its own callbacks.
  std::vector<std::unique_ptr<RunningTween>> tweens_;
};

}  // namespace Engine
