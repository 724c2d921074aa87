#pragma once

#include <string_view>

namespace Engine {

class FieldValue;

enum class Ease {
  Linear,
  Step,  // Holds the start until the very end.
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// How far along a change is when `share` of its time has passed: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float share);

// "outBack" or "OutBack"; throws for an unknown name.
Ease EaseNamed(std::string_view name);
void Read(const FieldValue& value, Ease& out);

}  // namespace Engine
