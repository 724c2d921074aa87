#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/physics/ColliderPair.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine {

// Mirrors the bodies and solid colliders into Box2D, steps it, and moves the nodes after it. Whatever is not handed to
// a step leaves the simulation.
class Simulation {
 public:
  Simulation();
  ~Simulation();

  // Gives the solid pairs that touch afterwards.
  std::vector<ColliderPair> Step(const std::vector<RigidBody*>& bodies, const std::vector<Collider*>& colliders);

 private:
  struct Solid {
    // In the body's space.
    std::vector<Convex> pieces;
    std::vector<b2Fixture*> fixtures;
    bool seen = false;
  };

  struct Pose {
    Vec2 at{0};
    float angle = 0;
  };

  struct Body {
    b2Body* body = nullptr;
    // Where its node was left; if it is found elsewhere, the game has moved it.
    Vec2 position{0};
    float angle = 0;
    // By collider id.
    std::map<int, Solid> solids;
    // What the mass data were worked out for; 0 when they are out of date.
    float weighed = 0;
    // As last read back. Box2D hears of a velocity only when the game has changed it, since any that it hears wakes
    // the body.
    Vec2 velocity{0};
    float angularVelocity = 0;
    // What the body was last set up with, so that a change wakes it.
    std::tuple<int, bool, float, float, bool> settings{-1, false, 0, 0, false};
    // Where it has stood still, in Box2D's space, at odd and at even steps, and for how long.
    std::array<Pose, 2> stillAt{};
    Pose lastPose{};
    int64_t steps = 0;
    float stillFor = 0;
    bool seen = false;
  };

  Body& Place(const Component& owner);
  void Mirror(Collider& collider);
  void DropUnseen();
  static void Configure(const RigidBody& source, Body& body);
  static void ReadBack(RigidBody& target, Body& body);
  static void SettleWedged(Body& body);
  static void ClearFixtures(Body& body, Solid& solid);
  // A body at rest sleeps until something changes around it: this wakes it and whatever touches it.
  static void WakeAround(b2Body& body);
  std::vector<ColliderPair> Touching() const;

  std::unique_ptr<b2World> world_;
  // By the id of the rigid body, or of a solid collider that has none.
  std::map<int, Body> bodies_;
};

}  // namespace Engine
