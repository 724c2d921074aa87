#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Calls `shakeAction`, once in its life, when the upward acceleration jumps by more than `distance` g in one frame.
class ShakePhone final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // It has fired.
  bool isShark = false;
  float distance = 0.75f;
  Callback<> shakeAction;

  void SetAction(Callback<> shakeListener, float shakeSensitive);
  float Distance() const { return distance; }
  // Held within 0 to 1.
  void SetDistance(float value);
  void Shake();

 private:
  void OnFrame() override;

  float old_y = 0;
};

}  // namespace Tolvan
