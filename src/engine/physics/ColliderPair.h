#pragma once

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

// Two colliders that touch, whichever way round.
struct ColliderPair {
  bool IsInPlay() const { return a && b && a->IsInPlay() && b->IsInPlay(); }
  bool operator==(const ColliderPair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }

  Ref<Collider> a, b;
};

// Answers at once whether a pair is among them, since a heap of bodies on a drawn line touches thousands of boxes.
class ColliderPairSet {
 public:
  ColliderPairSet() = default;
  explicit ColliderPairSet(const std::vector<ColliderPair>& pairs) {
    for (const ColliderPair& pair : pairs) Insert(pair);
  }
  // False if it was there already.
  bool Insert(const ColliderPair& pair) { return keys_.insert(KeyOf(pair)).second; }
  bool Contains(const ColliderPair& pair) const { return keys_.contains(KeyOf(pair)); }

 private:
  using Key = std::pair<const Collider*, const Collider*>;
  struct Hash {
    size_t operator()(const Key& key) const {
      return std::hash<const Collider*>()(key.first) * 31 + std::hash<const Collider*>()(key.second);
    }
  };
  static Key KeyOf(const ColliderPair& pair) { return std::minmax(pair.a.Get(), pair.b.Get()); }

  std::unordered_set<Key, Hash> keys_;
};

}  // namespace Engine
