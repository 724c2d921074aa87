/*
 * Computes a node's rectangle and transform from its anchors, pivot and scale, recursing up
 * through the parents on each call. Sizes come from the anchor span plus sizeDelta, positions from
 * the anchor point plus anchoredPosition, and the setters solve the same sums backwards.
 */
#include "engine/scene/Node.h"

// Nothing here is cached: trees are shallow, and what walks all of one carries the transform down with it.
namespace Engine {
namespace {

// Below a mirrored parent, angles turn the other way.
float Handedness(const Node& node) {
  const Vec2 scale = node.WorldScale();
  // Mirroring on one axis gives a negative product; mirroring on both cancels out.
  return scale.x * scale.y < 0 ? -1.f : 1.f;
}

}  // namespace

Vec2 Node::AnchorSpan() const {
  // Equal anchors span nothing, so the parent's size is not asked for and the recursion ends
  // early.
  return parent_ && anchorMin != anchorMax ? parent_->Size() * (anchorMax - anchorMin) : Vec2{0};
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2{0};
  // Under a parent 200 wide with pivot 0.5, anchors 0 to 1 and an own pivot of 0 give a share of
  // -0.5, a point 100 left of the parent's pivot.
  const Vec2 share = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
  return share == Vec2{0} ? share : parent_->Size() * share;
}

Vec2 Node::Size() const { return AnchorSpan() + sizeDelta; }

// Anchors spanning a parent 200 wide and a wanted width of 150 give a sizeDelta of -50.
void Node::SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }

void Node::Stretch() {
  anchorMin = anchoredPosition = sizeDelta = Vec2{0};
  anchorMax = Vec2{1};
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot, size * (1.f - pivot)};
}

Rect Node::WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }

Vec2 Node::LocalPosition() const { return AnchorPoint() + anchoredPosition; }

void Node::SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }

Vec2 Node::Position() const { return parent_ ? parent_->LocalToWorld(LocalPosition()) : LocalPosition(); }

void Node::SetPosition(Vec2 position) {
  const Transform outer = parent_ ? parent_->WorldTransform() : Transform{};
  // A flat outer transform is not inverted; the node then stays where it is.
  if (!outer.IsFlat()) SetLocalPosition(outer.Inverse().Point(position));
}

float Node::WorldAngle() const { return parent_ ? parent_->WorldAngle() + angle * Handedness(*parent_) : angle; }

void Node::SetWorldAngle(float degrees) {
  angle = parent_ ? (degrees - parent_->WorldAngle()) * Handedness(*parent_) : degrees;
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale : scale; }

Transform Node::LocalTransform() const { return Transform::From(LocalPosition(), angle, scale); }

Transform Node::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

}  // namespace Engine
