#pragma once

#include "core/Prelude.h"
#include "engine/animation/Tween.h"

namespace Tolvan {

// The small sign that a touch was felt though it did nothing. Only the picture moves, and briefly: the node's
// position, angle, hit area and collider stay as they are, and no callback is raised.
class TouchAnswer {
 public:
  static constexpr float kSeconds = 0.3f;

  // A quick rock about the centre that dies away.
  void Wiggle(Component& owner);
  // A lean towards `direction`, in the node's own units, and back.
  void Nudge(Component& owner, Vec2 direction);
  // Ends what is showing at once, with the picture back in place.
  void Stop(Component& owner);

 private:
  void Play(Component& owner, std::function<void(Node&, float)> pose);

  Tween shown_;
};

}  // namespace Tolvan
