#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class Graphic;
class Node;

// One step through the scene from back to front. Drawing and hit testing share them, so they cannot disagree.
struct DrawStep {
  // A still layer's steps lie between its BeginLayer and its EndLayer, which only drawing has.
  enum class Kind { Graphic, BeginMask, EndMask, BeginLayer, EndLayer };

  Kind kind;
  Node* node;
  // What is drawn, or what gives the mask its shape, if anything does.
  Graphic* graphic;
  // These include what the node inherits.
  Transform toWorld;
  float opacity;
  std::string_view layer;
  int order;
  // Only catches hits.
  bool hidden = false;
};

// Hits leave out the nodes' drawScale.
enum class StepsFor { Drawing, Hits };

// For the active nodes that are not scaled to nothing. Good until the tree changes.
std::vector<DrawStep> DrawOrder(StepsFor purpose = StepsFor::Drawing);

}  // namespace Engine
