#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/physics/Convex.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

class TriggerHandler;
class CollisionHandler;

// A component that hears of a collider's contacts, as that kind of handler.
template <class Handler>
struct ContactListener {
  Component* component;
  Handler* handler;
};

// A shape that follows its node's place, scale, parent and activity. Lengths are in the node's own units, and any
// field may change at any time. Contacts.h says who hears of what it meets.
class Collider : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Its node's name, which is how levels tell what they met.
  const std::string& Name() const { return GetNode().name; }
  // The nearest one on or above its node.
  RigidBody* Body() const { return Looked().body.Get(); }
  // The handlers of that kind on its node, then those on its body's node; enabled or not.
  template <class Handler>
  const std::vector<ContactListener<Handler>>& Listeners() const {
    if constexpr (std::is_same_v<Handler, TriggerHandler>)
      return Looked().triggers;
    else
      return Looked().collisions;
  }
  // Running, and not part of a body that is switched off.
  bool IsInPlay() const;
  // Its shape in the space that `transform` takes its node's space to.
  virtual void AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const = 0;

  // A trigger notices overlaps and stops nothing.
  bool isTrigger = false;
  // Solid colliders of one group below 0 pass through each other, as what falls in numbers may.
  int group = 0;
  Vec2 offset{0};
  std::shared_ptr<PhysicsMaterial> material;

 private:
  // What the physics step asks of every collider, often several times: looked up again only once the tree has changed.
  struct Lookup {
    uint64_t treeVersion = 0;
    Ref<RigidBody> body;
    std::vector<ContactListener<TriggerHandler>> triggers;
    std::vector<ContactListener<CollisionHandler>> collisions;
  };

  void OnCreate() override;
  const Lookup& Looked() const;

  mutable std::optional<Lookup> lookup_;
};

// A collider fitted into a box, which is `offset` from the middle of the node's rectangle.
class SizedCollider : public Collider {
 public:
  static void Describe(ClassInfo& info);

  // The node's own while unset.
  std::optional<Vec2> size;

 protected:
  Rect Box() const;
};

class BoxCollider final : public SizedCollider {
 public:
  void AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const override;
};

// Its round ends are on the box's shorter sides.
class CapsuleCollider final : public SizedCollider {
 public:
  void AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const override;
};

class CircleCollider final : public Collider {
 public:
  static void Describe(ClassInfo& info);
  void AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const override;

  // While unset, the greatest that fits the node's rectangle.
  std::optional<float> radius;
};

// Any number of closed paths around the node's pivot, concave ones too. Template fields: `points`, or `paths`.
class PolygonCollider final : public Collider {
 public:
  static void Describe(ClassInfo& info);
  void AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const override;

  void ClearPaths();
  // A path without area adds no shape.
  void AddPath(std::vector<Vec2> points);
  void SetPaths(const std::vector<std::vector<Vec2>>& paths);
  int PathCount() const { return pathCount_; }

 private:
  std::vector<Triangle> triangles_;
  int pathCount_ = 0;
};

}  // namespace Engine
