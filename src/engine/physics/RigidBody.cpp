/*
 * Lists fields in the class info, signs each new body up with the physics world and turns impulses
 * into velocity.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

REGISTER_COMPONENT(RigidBody);

void RigidBody::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("type", &RigidBody::type, {"Dynamic", "Kinematic", "Static"});
  info.Field("simulated", &RigidBody::simulated);
  info.Field("gravityScale", &RigidBody::gravityScale);
  info.Field("mass", &RigidBody::mass);
  info.Field("velocity", &RigidBody::velocity);
  info.Field("freezeX", &RigidBody::freezeX);
  info.Field("freezeRotation", &RigidBody::freezeRotation);
  info.Field("continuous", &RigidBody::continuous);
  info.Field("material", &RigidBody::material);
}

void RigidBody::OnCreate() { Service<PhysicsWorld>().Add(*this); }

void RigidBody::AddImpulse(Vec2 impulse) {
  // An impulse of 6 on a mass of 2 adds 3. The next step finds the velocity changed since it was
  // read back and hands it to Box2D.
  if (type == BodyType::Dynamic && simulated && mass > 0) velocity += impulse / mass;
}

}  // namespace Engine
