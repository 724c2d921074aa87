#pragma once

#include <vector>

#include "engine/physics/OverlapFinder.h"
#include "engine/physics/Simulation.h"

namespace Engine {

// The frame's physics step and its reports. Colliders and bodies sign up by themselves, and every step reads them
// anew, so nothing has to tell it of a change.
class PhysicsWorld : public Object {
 public:
  PhysicsWorld();

  void Add(Collider& collider) { colliders_.emplace_back(collider); }
  void Add(RigidBody& body) { bodies_.emplace_back(body); }
  std::vector<Collider*> CollidersInPlay() const;

 private:
  void Step();
  std::vector<RigidBody*> BodiesInPlay() const;
  void ReportTriggers(const std::vector<ColliderPair>& overlapping);
  void ReportCollisions(std::vector<ColliderPair> touching);

  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<RigidBody>> bodies_;
  Simulation simulation_;
  OverlapFinder finder_;
  // As of the last step.
  std::vector<ColliderPair> overlapping_, touching_;
  bool idle_ = true;
};

}  // namespace Engine
