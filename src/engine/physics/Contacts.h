#pragma once

#include "engine/physics/Collider.h"

// Mix-ins for components. Both sides of a contact hear of it after the physics step: the enabled components on the
// collider's node, and those on its body's node. One side must have a body of some type, and a body never meets itself.
namespace Engine {

// Overlaps in which at least one collider is a trigger. The most recently moved collider's come first.
class TriggerHandler {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // In every step of the overlap, the first included.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  // Also when one of the two was hidden or switched off, but not when it was destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerHandler() = default;
};

// The other side of a collision.
struct Collision {
  // Its body's node, or without a body its collider's.
  Node& node;
  Collider& collider;
  RigidBody* body;
};

// Two solid colliders beginning to touch, one of them on a dynamic body.
class CollisionHandler {
 public:
  virtual void OnCollisionEnter(const Collision& other) = 0;

 protected:
  ~CollisionHandler() = default;
};

}  // namespace Engine
