#pragma once

#include "engine/ui/Label.h"
#include "ui/framework/AButton.h"

namespace Tolvan {

// A number in a label, set with a minus and a plus button. It starts at `start` and either stops at its bounds or
// wraps: plus goes from `max` back to `start`, and minus from `min` round to `max`.
class NumberPicker : public Object {
 public:
  struct Range {
    // Minus stops or wraps here, even if the number starts lower.
    int min = 0;
    int max = 9;
    bool wraps = false;
    int start = 0;
  };

  // The label keeps what the template shows until the first press.
  void Wire(AButton& minus, AButton& plus, Label& display, Range bounds);
  int Value() const { return number; }
  void Set(int value);

 private:
  void Step(int by);

  Ref<Label> label;
  Range range;
  int number = 0;
};

}  // namespace Tolvan
