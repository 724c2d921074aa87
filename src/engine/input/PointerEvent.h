#pragma once

#include "engine/base/Space.h"
#include "engine/scene/Node.h"

namespace Engine {

// One finger's gesture, as it stands when a handler hears of it. Points are in screen space.
struct PointerEvent {
  int finger = 0;
  // Of this very finger; Input::PointerPosition() may be another's.
  Vec2 position{0};
  // The finger's movement in the frame of this drag step, the first too.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // What the press hit, what lies under the finger now, and what is being dragged; each may be empty.
  Ref<Node> pressed, underPointer, dragged;
  // From the beginning of a drag up to and including its end.
  bool dragging = false;
  // The finger was not lifted: input was blocked, or the window lost it.
  bool cancelled = false;

  Vec2 WorldPosition() const { return ScreenToWorld(position); }
  Vec2 PositionIn(const Node& node) const { return node.WorldToLocal(WorldPosition()); }
};

}  // namespace Engine
