#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <optional>

#include "engine/physics/Convex.h"

// Convex pieces as Box2D sees them. For the physics' own sources only.
namespace Engine {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// One shape, or the three that make a capsule.
void ForEachShape(const Convex& piece, const std::function<void(const b2Shape&)>& use);
bool Overlap(const Convex& a, const Convex& b);
// The share of the way at which it first touches the piece.
std::optional<float> FirstTouch(const Convex& piece, Vec2 from, Vec2 to);

}  // namespace Engine
