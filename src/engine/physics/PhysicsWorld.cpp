/*
 * Steps the simulation in the physics phase and tells components what began, lasted or ended. Each
 * step gathers the bodies and colliders in play, runs the solver, looks for trigger overlaps, and
 * only then calls handlers, triggers before collisions. The pairs of the last step are kept, and
 * comparing them with the new ones decides which hook is called. Handlers may change anything, so
 * pairs are checked again between calls.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Contacts.h"

namespace Engine {
namespace {

// The enabled handlers on the collider's node and on its body's.
template <class Handler>
std::vector<ContactListener<Handler>> ListenersOf(const Collider& collider) {
  // A copy, because a handler that changes the tree can cause the collider's own list to be
  // rebuilt.
  std::vector<ContactListener<Handler>> enabled;
  for (const ContactListener<Handler>& listener : collider.Listeners<Handler>())
    if (listener.component->IsEnabled()) enabled.push_back(listener);
  return enabled;
}

// Who hears is settled before the first call, which may hide, move or switch off either side.
template <class Handler, class Report>
void TellBoth(const ColliderPair& pair, void (Handler::*hook)(Report), Report ofA, Report ofB) {
  const auto atA = ListenersOf<Handler>(*pair.a), atB = ListenersOf<Handler>(*pair.b);
  const auto tell = [hook](const std::vector<ContactListener<Handler>>& listeners, Report other) {
    // A handler called earlier may have destroyed this component, so that is asked before each
    // call.
    for (const ContactListener<Handler>& listener : listeners)
      if (listener.component->IsAlive()) Guarded([&] { (listener.handler->*hook)(other); });
  };
  // Each side is told of the other.
  tell(atA, ofB);
  tell(atB, ofA);
}

void TellTrigger(const ColliderPair& pair, void (TriggerHandler::*hook)(Collider&)) {
  TellBoth<TriggerHandler, Collider&>(pair, hook, *pair.a, *pair.b);
}

Collision CollisionWith(Collider& collider) {
  RigidBody* body = collider.Body();
  return {body ? body->GetNode() : collider.GetNode(), collider, body};
}

}  // namespace

PhysicsWorld::PhysicsWorld() { World::Current().On(Phase::Physics, {this, &PhysicsWorld::Step}); }

std::vector<Collider*> PhysicsWorld::CollidersInPlay() const {
  std::vector<Collider*> found;
  for (const auto& collider : colliders_)
    if (collider && collider->IsInPlay()) found.push_back(collider.Get());
  return found;
}

std::vector<RigidBody*> PhysicsWorld::BodiesInPlay() const {
  std::vector<RigidBody*> found;
  for (const auto& body : bodies_)
    if (body && body->IsRunning() && body->simulated) found.push_back(body.Get());
  return found;
}

void PhysicsWorld::Step() {
  // References to destroyed objects have become null and are dropped here.
  std::erase(colliders_, nullptr);
  std::erase(bodies_, nullptr);
  const auto bodies = BodiesInPlay();
  // Nothing meets without a body. The first such step still runs, to clear away what is left.
  if (std::exchange(idle_, bodies.empty()) && idle_) return;

  const auto colliders = CollidersInPlay();
  // The raw pointers are last used by Find, before any handler can destroy something. `touching`
  // waits in references, which may turn null meanwhile.
  auto touching = simulation_.Step(bodies, colliders);
  ReportTriggers(finder_.Find(colliders));
  ReportCollisions(std::move(touching));
}

void PhysicsWorld::ReportTriggers(const std::vector<ColliderPair>& overlapping) {
  const auto before = std::exchange(overlapping_, {});
  const ColliderPairSet now(overlapping), then(before);
  // All exits are told before the first enter.
  for (const ColliderPair& pair : before)
    if (pair.a && pair.b && !now.Contains(pair)) TellTrigger(pair, &TriggerHandler::OnTriggerExit);

  for (const ColliderPair& pair : overlapping) {
    const bool isNew = !then.Contains(pair);
    // An earlier handler may have taken a new pair out of play. It is then not recorded, so it
    // gets no exit without an enter. An old pair is recorded even so, and gets its exit once it is
    // no longer found.
    if (isNew && !pair.IsInPlay()) continue;
    overlapping_.push_back(pair);
    if (isNew) TellTrigger(pair, &TriggerHandler::OnTriggerEnter);
    // Asked again, since the enter hook may just have switched off one side.
    if (pair.IsInPlay()) TellTrigger(pair, &TriggerHandler::OnTriggerStay);
  }
}

void PhysicsWorld::ReportCollisions(std::vector<ColliderPair> touching) {
  // The new pairs are stored before any handler runs. A contact that was there in the last step is
  // not reported again, so a body at rest is told once.
  const ColliderPairSet before(std::exchange(touching_, std::move(touching)));
  for (const ColliderPair& pair : touching_)
    if (pair.IsInPlay() && !before.Contains(pair))
      TellBoth<CollisionHandler, const Collision&>(pair, &CollisionHandler::OnCollisionEnter, CollisionWith(*pair.a),
                                                   CollisionWith(*pair.b));
}

}  // namespace Engine
