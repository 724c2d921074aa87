#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// While enabled, sorts its subtree for drawing and hits: a higher order lies on top, and equal orders keep the order
// of the tree. Roots without a canvas have order 0. A subtree that is lifted out of its surroundings' order also
// leaves their masks.
class Canvas final : public Component {
 public:
  static void Describe(ClassInfo& info);

  int sortingOrder = 0;

  // Gives a root node the size and scale with which it covers the screen in canvas units. The field `fitsScreen`.
  void FitScreen();
};

}  // namespace Engine
