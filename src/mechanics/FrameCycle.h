#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Shows that child and hides the others.
void ShowOnlyChild(Node& parent, int index);

// A flip book made of a node's children. It opens on the last one and then goes round from the first.
class FrameCycle {
 public:
  void Step(Node& frames);

 private:
  int steps = 0;
};

}  // namespace Tolvan
