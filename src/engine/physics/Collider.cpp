/*
 * Turns colliders into convex pieces and finds the body and handlers that belong to them. Each
 * AppendPieces reads the fields and the node's rectangle afresh, so a change counts from the next
 * call. Boxes and polygons become corners for AppendPolygon, while capsules and circles become a
 * segment or a point with a radius.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// The handler types do not derive from Component, so a dynamic_cast finds them. Both pointers are
// kept: one to ask whether the component is enabled, the other to call.
template <class Handler>
void CollectListeners(const Node& node, std::vector<ContactListener<Handler>>& listeners) {
  for (const auto& component : node.Components())
    if (auto* handler = dynamic_cast<Handler*>(component.get())) listeners.push_back({component.get(), handler});
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

void Collider::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("isTrigger", &Collider::isTrigger);
  info.Field("group", &Collider::group);
  info.Field("offset", &Collider::offset);
  info.Field("material", &Collider::material);
}

void Collider::OnCreate() { Service<PhysicsWorld>().Add(*this); }

const Collider::Lookup& Collider::Looked() const {
  if (lookup_ && lookup_->treeVersion == Node::TreeVersion()) return *lookup_;
  // This replaces the old lookup, so a reference to an earlier listener list dies here. Whoever
  // calls handlers while going through a list needs a copy.
  Lookup& lookup = lookup_.emplace(Node::TreeVersion(), GetNode().GetInParents<RigidBody>());
  const auto collect = [&](const Node& node) {
    CollectListeners(node, lookup.triggers);
    CollectListeners(node, lookup.collisions);
  };
  collect(GetNode());
  // With the body on the collider's own node, a second pass would make every handler there hear
  // twice.
  if (lookup.body && &lookup.body->GetNode() != &GetNode()) collect(lookup.body->GetNode());
  return lookup;
}

bool Collider::IsInPlay() const {
  if (!IsRunning()) return false;
  const RigidBody* body = Body();
  return !body || (body->simulated && body->IsEnabled());
}

void SizedCollider::Describe(ClassInfo& info) {
  Collider::Describe(info);
  info.Field("size", &SizedCollider::size);
}

// A rectangle from (-50, -20) to (50, 20) with an offset of (10, 0) and no size gives (-40, -20)
// to (60, 20).
Rect SizedCollider::Box() const {
  const Rect rect = GetNode().LocalRect();
  return Rect::Around(rect.Centre() + offset, size.value_or(rect.Size()));
}

void BoxCollider::AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const {
  const auto [min, max] = Box();
  // The corners go round the box in order. A mirroring transform reverses them, which
  // AppendPolygon puts right.
  AppendPolygon(std::array{min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}}, transform, pieces);
}

void CapsuleCollider::AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const {
  const Rect box = Box();
  // Half the box's sides, already turned and scaled; after the swap `along` is the longer. An
  // unscaled box of 100 by 40 gives 50 and 20, so the radius is 20 and the segment reaches 30 each
  // way: with its round ends it is 100 long again. A square box gives a circle.
  Vec2 along = transform.xAxis * box.Size().x / 2.f, across = transform.yAxis * box.Size().y / 2.f;
  if (glm::length(along) < glm::length(across)) std::swap(along, across);
  const float radius = glm::length(across);
  const Vec2 centre = transform.Point(box.Centre()), reach = along - Normalized(along) * radius;
  if (radius > 0) pieces.push_back({{centre - reach, centre + reach}, 2, radius});
}

void CircleCollider::Describe(ClassInfo& info) {
  Collider::Describe(info);
  info.Field("radius", &CircleCollider::radius);
}

void CircleCollider::AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const {
  const Rect rect = GetNode().LocalRect();
  // A circle stays round under uneven scale by taking the greater: a radius of 10 scaled by 2 and
  // 1 becomes 20.
  const float scale = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
  const float scaled = radius.value_or(std::min(rect.Size().x, rect.Size().y) / 2) * scale;
  if (scaled > 0 && !transform.IsFlat()) pieces.push_back({{transform.Point(rect.Centre() + offset)}, 1, scaled});
}

void PolygonCollider::Describe(ClassInfo& info) {
  Collider::Describe(info);
  info.Field("points", &PolygonCollider::AddPath);
  info.Field("paths", &PolygonCollider::SetPaths);
}

void PolygonCollider::AppendPieces(const Transform& transform, std::vector<Convex>& pieces) const {
  // The offset applies first, in the node's units, and is then scaled and turned with the points.
  const Transform shifted = transform * Transform{.origin = offset};
  for (const Triangle& triangle : triangles_) AppendPolygon(triangle, shifted, pieces);
}

void PolygonCollider::ClearPaths() {
  triangles_.clear();
  pathCount_ = 0;
}

void PolygonCollider::AddPath(std::vector<Vec2> points) {
  // Cutting into triangles happens once per path, not in every step. Each path is cut on its own,
  // so one inside another makes no hole.
  Triangulate(std::move(points), triangles_);
  ++pathCount_;
}

void PolygonCollider::SetPaths(const std::vector<std::vector<Vec2>>& paths) {
  ClearPaths();
  for (const auto& path : paths) AddPath(path);
}

}  // namespace Engine
