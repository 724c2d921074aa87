#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// While enabled, sorts its subtree for drawing and, unless told otherwise, hits: a higher order lies on top, and equal
// orders keep the order of the tree. Roots without a canvas have order 0. A subtree that is lifted out of its
// surroundings' order also leaves their masks.
class Canvas final : public Component {
 public:
  static void Describe(ClassInfo& info);

  int sortingOrder = 0;
  // False to sort the subtree for drawing alone, and leave its hits in their surroundings' order: for what must be seen
  // over something lifted but must not take taps from what lies over it.
  bool sortsHits = true;

  // Gives a root node the size and scale with which it covers the screen in canvas units. The field `fitsScreen`.
  void FitScreen();
};

}  // namespace Engine
