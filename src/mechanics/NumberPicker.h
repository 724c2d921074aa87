#pragma once

#include "engine/ui/Label.h"
#include "ui/framework/AButton.h"

namespace Tolvan {

// A number in a label, set with a minus and a plus button. It starts at 0 and stops at its bounds.
class NumberPicker : public Object {
 public:
  struct Range {
    // Minus stops here, even if the number starts lower.
    int min = 0;
    int max = 9;
  };

  void Wire(AButton& minus, AButton& plus, Label& display, Range bounds);
  int Value() const { return number; }
  void Set(int value);

 private:
  Ref<Label> label;
  int number = 0;
};

}  // namespace Tolvan
