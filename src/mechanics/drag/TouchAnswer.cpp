#include "mechanics/drag/TouchAnswer.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace Tolvan {
namespace {

constexpr float kWiggleDegrees = 7;
constexpr float kNudgeUnits = 14;

void PutBack(Node& node) {
  node.drawAngle = 0;
  node.drawOffset = Vec2(0);
}

// What the node shows, in its own space: its rectangle, or for a bare group that of its children, so that a group
// rocks where it stands rather than about a far-off origin.
Rect PictureOf(const Node& node) {
  const Rect own = node.LocalRect();
  if (glm::all(glm::greaterThan(own.max - own.min, Vec2(1)))) return own;
  std::optional<Rect> all;
  for (const Node* child : node.Children()) {
    if (!child->IsActiveInTree()) continue;
    const Rect part = child->LocalTransform().Bounds(child->LocalRect());
    all = all ? Rect{glm::min(all->min, part.min), glm::max(all->max, part.max)} : part;
  }
  return all.value_or(own);
}

}  // namespace

void TouchAnswer::Wiggle(Component& owner) {
  // Two swings each way; the falling factor brings it to rest exactly at the end.
  // The drawn turn is about the rectangle's centre; the shift moves its pivot to the middle of the picture.
  const Node& node = owner.GetNode();
  const Rect picture = PictureOf(node);
  // A whole scene that pans is no thing to rock.
  if (IsBackdropSize(picture.max - picture.min)) return;
  const Vec2 arm = picture.Centre() - node.LocalRect().Centre();
  Play(owner, [arm](Node& node, float t) {
    node.drawAngle = kWiggleDegrees * std::sin(4 * std::numbers::pi_v<float> * t) * (1 - t);
    node.drawOffset = arm - Transform::From(Vec2(0), node.drawAngle, Vec2(1)).Vector(arm);
  });
}

void TouchAnswer::Nudge(Component& owner, Vec2 direction) {
  if (glm::length(direction) < 1e-3f) return;
  const Vec2 lean = glm::normalize(direction) * kNudgeUnits;
  Play(owner, [lean](Node& node, float t) { node.drawOffset = lean * (4 * t * (1 - t)); });
}

void TouchAnswer::Stop(Component& owner) {
  shown_.Kill();
  PutBack(owner.GetNode());
}

void TouchAnswer::Play(Component& owner, std::function<void(Node&, float)> pose) {
  Stop(owner);
  shown_ = Tweens::Value(owner, 0, 1, kSeconds, [node = Ref(owner.GetNode()), pose = std::move(pose)](float t) {
             if (!node) return;
             PutBack(*node);
             pose(*node, t);
           }).Ease(Ease::Linear);
}

}  // namespace Tolvan
