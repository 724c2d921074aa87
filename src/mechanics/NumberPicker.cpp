#include "mechanics/NumberPicker.h"

#include <algorithm>

namespace Tolvan {

void NumberPicker::Wire(AButton& minus, AButton& plus, Label& display, Range bounds) {
  label = display;
  minus.onClick.Add(this, [this, bounds] { Set(std::max(number - 1, bounds.min)); });
  plus.onClick.Add(this, [this, bounds] { Set(std::min(number + 1, bounds.max)); });
}

void NumberPicker::Set(int value) {
  number = value;
  label->SetText(std::to_string(number));
}

}  // namespace Tolvan
