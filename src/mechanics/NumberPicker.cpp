/*
 * Steps a number within its bounds and writes it to the label.
 */
#include "mechanics/NumberPicker.h"

namespace Tolvan {

void NumberPicker::Wire(AButton& minus, AButton& plus, Label& display, Range bounds) {
  label = display;
  range = bounds;
  number = range.start;
  minus.onClick.Add(this, [this] { Step(-1); });
  plus.onClick.Add(this, [this] { Step(1); });
}

// With min 1, max 9, start 3 and wraps set, plus on 9 gives 3 and minus on 1 gives 9.
void NumberPicker::Step(int by) {
  if (by > 0) return Set(number < range.max ? number + 1 : range.wraps ? range.start : range.max);
  Set(number > range.min ? number - 1 : range.wraps ? range.max : range.min);
}

void NumberPicker::Set(int value) {
  number = value;
  label->SetText(std::to_string(number));
}

}  // namespace Tolvan
