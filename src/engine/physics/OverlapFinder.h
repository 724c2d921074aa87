#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/ColliderPair.h"

namespace Engine {

// Finds trigger overlaps from the shapes alone. The solver would miss those without a dynamic body, and would see a
// teleported collider a step late.
class OverlapFinder {
 public:
  // The most recently moved collider first, both among the pairs and within each.
  std::vector<ColliderPair> Find(const std::vector<Collider*>& colliders);

 private:
  // The frames of the last brisk move and of the last move of any kind: a thing that was just dragged ranks above one
  // that merely bobs where it lies.
  using Recency = std::pair<int64_t, int64_t>;

  struct Tracked {
    Collider* collider = nullptr;
    const RigidBody* body = nullptr;
    std::vector<Convex> pieces;
    Rect bounds{};
    Recency moved;
    int64_t seen = 0;
  };

  Tracked& Track(Collider& collider, int64_t frame);
  static bool Meet(const Tracked& a, const Tracked& b);

  // By collider id.
  std::map<int, Tracked> tracked_;
};

}  // namespace Engine
