#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

// A component that shows something in its node's rectangle. While enabled, it is drawn below the node's children.
class Graphic : public Component {
 public:
  static void Describe(ClassInfo& info);

  Color color;
  // Whether pointers stop at its rectangle, however transparent it is.
  bool catchesHits = true;
  // Whether it also catches what nothing above it takes anywhere on the screen, as a close-up's dimmer does.
  bool catchesHitsBeyond = false;

  // Adds its looks, in the node's own space and with `color` applied. It runs for every frame and view, so there is
  // nothing to mark as changed; it must leave the tree as it is.
  virtual void Draw(DrawList& list) = 0;
  // The size it would like from a layout.
  virtual Vec2 PreferredSize() const { return Vec2{0}; }
};

}  // namespace Engine
