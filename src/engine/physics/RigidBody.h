#pragma once

#include <memory>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class BodyType { Dynamic, Kinematic, Static };

// Makes one body of the colliders on and below its node. Any field may change at any time, and so may the node's
// place. Lengths are world units.
class RigidBody final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Only a dynamic body answers these. A force pushes for one frame.
  void AddImpulse(Vec2 impulse);
  void AddForce(Vec2 force) { AddImpulse(force * kFrameTime); }
  // At rest since the last step, until something changes around it.
  bool IsSleeping() const { return sleeping_; }

  BodyType type = BodyType::Dynamic;
  // While off, the body stands still and its colliders meet nothing.
  bool simulated = true;
  float gravityScale = 1;
  float mass = 1;
  Vec2 velocity{0};
  // Degrees a second.
  float angularVelocity = 0;
  bool freezeX = false;
  bool freezeRotation = false;
  // Never tunnels, even through other dynamic bodies.
  bool continuous = false;
  // For its colliders that have none of their own.
  std::shared_ptr<PhysicsMaterial> material;

 private:
  friend class Simulation;
  void OnCreate() override;

  bool sleeping_ = false;
};

}  // namespace Engine
