#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Tells a piece which of a level's pieces it is, so that a shared drop handler can look up its place and its mask.
class MaskItem final : public Component {
 public:
  static void Describe(ClassInfo& info);

  int index = 0;
};

}  // namespace Tolvan
