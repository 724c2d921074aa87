#pragma once

#include "core/flow/MarkItem.h"

namespace Tolvan {

// The cross of a wrong move.
class WrongItem final : public MarkItem {
 public:
  // Pops up with its sound, calls back after a quarter of a second, and then fades away.
  void OnShow(Callback<> callback);
  void OnShow();

 private:
  void FadeAway();
};

}  // namespace Tolvan
