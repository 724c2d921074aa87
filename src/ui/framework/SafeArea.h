#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Fits its node into the part of the screen that notches and system bars leave free.
class SafeArea : public Component {
 public:
  // The last one made, or null.
  static SafeArea* Instance();

  // In screen pixels.
  void ApplySafeArea(const Rect& area);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace Tolvan
