#pragma once

#include "engine/base/Math.h"

namespace Engine {

class Node;

// The node of the topmost enabled graphic that catches hits at this point; null if there is none.
Node* HitTest(Vec2 screenPoint);

}  // namespace Engine
