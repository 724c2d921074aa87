#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// Two colliders that touch, whichever way round.
struct ColliderPair {
  bool IsInPlay() const { return a && b && a->IsInPlay() && b->IsInPlay(); }
  bool operator==(const ColliderPair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }

  Ref<Collider> a, b;
};

}  // namespace Engine
