#pragma once

#include "core/Prelude.h"
#include "engine/animation/Tween.h"

namespace Tolvan {

// Once set going, rocks its node by `byValue` degrees to either side for as long as `rotate` holds, then stands it up.
class ResBubbleAnimation final : public Component {
 public:
  static void Describe(ClassInfo& info);

  float byValue = 30;
  // Of one swing.
  float duratation = 1;
  bool rotate = true;
  Ease ease = Ease::Linear;

  // The first swing goes to -`byValue`, or to the other side for a node that stands at 30 degrees either way.
  void StartDoAnima();
  // Starts, with the sides swapped unless `dir` is negative.
  void ExcuteAnimation(float dir);
  void DoGo();
  void DoBack();

 private:
  void OnDeactivate() override { rotate = false; }
  Tween SwingTo(float degrees);

  Tween swing;
};

}  // namespace Tolvan
