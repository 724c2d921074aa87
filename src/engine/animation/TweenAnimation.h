#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {

// A tween set up in a template: it swings its node's scale to `scale` and back for ever, from its creation on unless
// it is paused.
class TweenAnimation final : public Component {
 public:
  static void Describe(ClassInfo& info);

  void Play();
  void Pause();

  Vec2 scale{1.06f};
  // Of one way.
  float duration = 0.6f;
  Ease ease = Ease::InOutSine;

 private:
  void OnCreate() override;

  Tween tween_;
  bool paused_ = false;
};

}  // namespace Engine
