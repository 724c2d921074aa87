#include "engine/physics/Simulation.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Shapes.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kLeastMass = 1e-4f;
// A body's pieces are worked out afresh in every step, through world space, and so differ by rounding.
constexpr float kSameWithin = 1e-3f;
// Longer than Box2D waits before it puts a body at rest to sleep.
constexpr float kStillBeforeSleep = 2 * b2_timeToSleep;
// How far a body may shift and turn and still be standing still: Box2D's own slops are less than what the solids
// around a wedged body shake it by.
constexpr float kStillWithin = 4 * b2_linearSlop, kStillTurn = 4 * b2_angularSlop;

bool Alike(const Convex& a, const Convex& b) {
  const auto near = [](Vec2 p, Vec2 q) { return glm::distance(p, q) < kSameWithin; };
  return std::abs(a.radius - b.radius) < kSameWithin && std::ranges::equal(a.Corners(), b.Corners(), near);
}

b2BodyType TypeOf(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

bool MovesItself(const RigidBody& body) {
  return body.type == BodyType::Dynamic || body.velocity != Vec2{0} || body.angularVelocity != 0;
}

// Spread evenly over its shapes.
void SetMass(b2Body& body, float mass) {
  body.ResetMassData();
  b2MassData data;
  body.GetMassData(&data);
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  // Box2D asserts that some inertia is left around the centre, which rounding can undo for a speck far from its node.
  if (data.I <= 1.001f * mass * data.center.LengthSquared()) data.I = 0;
  body.SetMassData(&data);
}

// Erases what this step has not met, and clears the marks for the next.
template <class Map>
void SweepUnseen(Map& map) {
  std::erase_if(map, [](const auto& entry) { return !entry.second.seen; });
  for (auto& entry : map) entry.second.seen = false;
}

// Each step starts from the impulses of the last. On a body that is buried in solids, which push against each other for
// ever, they grow until they overflow; no real contact comes near this limit.
void DropRunawayImpulses(b2World& world) {
  constexpr float kMostImpulse = 1000;
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext())
    for (b2ManifoldPoint& point : std::span(contact->GetManifold()->points, contact->GetManifold()->pointCount))
      if (point.normalImpulse > kMostImpulse) point.normalImpulse = point.tangentImpulse = 0;
}

Collider* ColliderOf(b2Fixture& fixture) { return reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

}  // namespace

// Bodies at rest sleep, so that a heap of them that nothing disturbs costs nothing.
Simulation::Simulation() : world_(std::make_unique<b2World>(b2Vec2{0, -kGravity})) {}

Simulation::~Simulation() = default;

std::vector<ColliderPair> Simulation::Step(const std::vector<RigidBody*>& bodies,
                                           const std::vector<Collider*>& colliders) {
  for (const RigidBody* body : bodies) Place(*body);
  for (Collider* collider : colliders)
    if (!collider->isTrigger) Mirror(*collider);
  DropUnseen();
  for (const RigidBody* body : bodies) Configure(*body, bodies_.at(body->Id()));

  // Time of impact is the dearest part of a step, and the part that grows fastest with a heap of bodies.
  world_->SetContinuousPhysics(std::ranges::any_of(bodies, &RigidBody::continuous));
  DropRunawayImpulses(*world_);
  world_->Step(kFrameTime, kVelocityIterations, kPositionIterations);

  for (RigidBody* body : bodies) {
    Body& mirrored = bodies_.at(body->Id());
    SettleWedged(mirrored);
    ReadBack(*body, mirrored);
  }
  // Only now, since a body that carries another moves that one's node too.
  for (const RigidBody* source : bodies) {
    if (!MovesItself(*source)) continue;
    Body& body = bodies_.at(source->Id());
    body.position = source->GetNode().Position();
    body.angle = source->GetNode().WorldAngle();
  }
  return Touching();
}

Simulation::Body& Simulation::Place(const Component& owner) {
  Body& body = bodies_[owner.Id()];
  if (std::exchange(body.seen, true)) return body;
  if (const b2BodyDef atOrigin; !body.body) body.body = world_->CreateBody(&atOrigin);
  const Vec2 position = owner.GetNode().Position();
  const float angle = owner.GetNode().WorldAngle();
  if (position != body.position || angle != body.angle) {
    body.body->SetTransform(ToBox2d(position), Radians(angle));
    WakeAround(*body.body);
  }
  body.position = position;
  body.angle = angle;
  return body;
}

void Simulation::Mirror(Collider& collider) {
  const RigidBody* owner = collider.Body();
  Body& body = owner ? Place(*owner) : Place(collider);
  Solid& solid = body.solids[collider.Id()];
  solid.seen = true;

  std::vector<Convex> pieces;
  const Transform worldToBody = Transform::From(body.position, body.angle, Vec2{1}).Inverse();
  collider.AppendPieces(worldToBody * collider.GetNode().WorldTransform(), pieces);
  if (!std::ranges::equal(pieces, solid.pieces, Alike)) {
    ClearFixtures(body, solid);
    body.body->SetAwake(true);
    solid.pieces = std::move(pieces);
    for (const Convex& piece : solid.pieces)
      ForEachShape(piece, [&](const b2Shape& shape) {
        // Made weightless first, or each one would have the whole body weighed again.
        b2Fixture* fixture = solid.fixtures.emplace_back(body.body->CreateFixture(&shape, 0));
        fixture->SetDensity(1);
        fixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(&collider);
      });
  }

  const PhysicsMaterial* material = collider.material || !owner ? collider.material.get() : owner->material.get();
  for (b2Fixture* fixture : solid.fixtures) {
    if (fixture->GetFilterData().groupIndex != collider.group) {
      b2Filter filter = fixture->GetFilterData();
      filter.groupIndex = static_cast<int16>(collider.group);
      fixture->SetFilterData(filter);
    }
    fixture->SetFriction(material ? material->friction : PhysicsMaterial::kUsualFriction);
    fixture->SetRestitution(material ? material->bounciness : 0);
  }
}

void Simulation::DropUnseen() {
  for (auto& [id, body] : bodies_) {
    if (!body.seen) {
      WakeAround(*body.body);
      world_->DestroyBody(body.body);
      continue;
    }
    for (auto& [colliderId, solid] : body.solids)
      if (!solid.seen) ClearFixtures(body, solid);
    SweepUnseen(body.solids);
  }
  SweepUnseen(bodies_);
}

void Simulation::ClearFixtures(Body& body, Solid& solid) {
  if (!solid.fixtures.empty()) WakeAround(*body.body);
  for (b2Fixture* fixture : std::exchange(solid.fixtures, {})) body.body->DestroyFixture(fixture);
  body.weighed = 0;
}

void Simulation::WakeAround(b2Body& body) {
  if (body.GetType() != b2_staticBody) body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    if (edge->other->GetType() != b2_staticBody) edge->other->SetAwake(true);
}

void Simulation::Configure(const RigidBody& source, Body& body) {
  b2Body& target = *body.body;
  if (target.GetType() != TypeOf(source.type) || target.IsFixedRotation() != source.freezeRotation) body.weighed = 0;
  target.SetType(TypeOf(source.type));
  target.SetFixedRotation(source.freezeRotation);
  if (const float mass = std::max(source.mass, kLeastMass); std::exchange(body.weighed, mass) != mass)
    SetMass(target, mass);
  target.SetGravityScale(source.gravityScale);
  target.SetBullet(source.continuous);
  const auto settings = std::tuple(static_cast<int>(source.type), source.freezeRotation || source.freezeX, source.mass,
                                   source.gravityScale, source.continuous);
  if (std::exchange(body.settings, settings) != settings && source.type != BodyType::Static) target.SetAwake(true);
  if (source.velocity != body.velocity || source.freezeX)
    target.SetLinearVelocity({source.freezeX ? 0 : source.velocity.x, source.velocity.y});
  if (source.angularVelocity != body.angularVelocity || source.freezeRotation)
    target.SetAngularVelocity(source.freezeRotation ? 0 : Radians(source.angularVelocity));
}

// Box2D lets a body sleep only once its contacts are resolved, which never happens to one that is buried in solids
// that push it from every side, such as a fish dropped into a heap of drawn lines: it stays in place, or is shaken to
// and fro between a few poses, every other step or so, and is awake for ever and costs every step. One that has stood
// still for long enough, at odd and at even steps alike, sleeps too.
void Simulation::SettleWedged(Body& body) {
  b2Body& source = *body.body;
  const Pose now{FromBox2d(source.GetPosition()), source.GetAngle()};
  const Pose last = std::exchange(body.lastPose, now);
  Pose& twoStepsAgo = body.stillAt[body.steps++ % 2];
  const bool moved =
      glm::distance(now.at, twoStepsAgo.at) > kStillWithin || std::abs(now.angle - twoStepsAgo.angle) > kStillTurn;
  if (moved || !source.IsAwake() || source.GetType() != b2_dynamicBody) {
    twoStepsAgo = now;
    body.stillAt[body.steps % 2] = last;
    body.stillFor = 0;
    return;
  }
  if ((body.stillFor += kFrameTime) >= kStillBeforeSleep) source.SetAwake(false);
}

void Simulation::ReadBack(RigidBody& target, Body& body) {
  b2Body& source = *body.body;
  target.sleeping_ = !source.IsAwake();
  target.velocity = body.velocity = FromBox2d(source.GetLinearVelocity());
  target.angularVelocity = body.angularVelocity = Degrees(source.GetAngularVelocity());
  if (!MovesItself(target)) return;
  if (target.freezeX) {
    // Box2D has no such constraint, so what a contact pushed sideways is taken back.
    target.velocity.x = 0;
    source.SetTransform({body.position.x, source.GetPosition().y}, source.GetAngle());
  }
  target.GetNode().SetPosition(FromBox2d(source.GetPosition()));
  target.GetNode().SetWorldAngle(Degrees(source.GetAngle()));
}

std::vector<ColliderPair> Simulation::Touching() const {
  std::vector<ColliderPair> pairs;
  ColliderPairSet seen;
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    const ColliderPair pair{ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB())};
    if (seen.Insert(pair)) pairs.push_back(pair);
  }
  return pairs;
}

}  // namespace Engine
