#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// While enabled, shows the node's descendants only inside the shape of its graphic (a picture or a rounded box,
// whatever its colour), or inside its rectangle if it has none. They catch hits only inside the rectangle.
class Mask final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Whether the node's own graphic is drawn as well.
  bool showGraphic = true;
};

}  // namespace Engine
