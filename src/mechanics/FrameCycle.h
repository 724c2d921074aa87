#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Shows that child and hides the others.
void ShowOnlyChild(Node& parent, int index);

// A flip book made of a node's children. It opens on one child (the last unless told) and then goes round from the
// first; each step shows child m - 1 for m = steps mod count, or the opening child when m is 0.
class FrameCycle {
 public:
  FrameCycle() = default;
  explicit FrameCycle(int openingChild) : opening(openingChild) {}

  void Step(Node& frames);

 private:
  int opening = -1;
  int steps = 0;
};

}  // namespace Tolvan
