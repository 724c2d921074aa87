/*
 * Carries the node a fixed step towards its target each frame while turning and shrinking it, then
 * hides it and switches the component off once it is near enough.
 */
#include "mechanics/movers/ItemMoveToTarget.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "ui/framework/AButton.h"

namespace Tolvan {
namespace {

// Lengths are world units.
constexpr float kStepPerFrame = 0.08f;
constexpr float kVanishWithin = 0.6f;
constexpr float kDegreesPerSecond = 500;
// Scale lost in one frame at a distance of 1; more when nearer.
constexpr float kShrink = 0.05f;
constexpr float kLeastScale = 0.2f;

}  // namespace

REGISTER_COMPONENT(ItemMoveToTarget);

void ItemMoveToTarget::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("target", &ItemMoveToTarget::target);
}

void ItemMoveToTarget::OnFrame() {
  if (!isStart || !target) return;
  if (auto* button = Find<AButton>()) button->SetEnabled(false);
  if (auto* animator = Find<Animator>()) animator->SetEnabled(false);

  Node& node = GetNode();
  const float distance = glm::distance(node.Position(), target->Position());
  node.SetPosition(MoveTowards(node.Position(), target->Position(), kStepPerFrame));
  node.angle += kDegreesPerSecond * kFrameTime;
  // At a distance of 2 a frame takes 0.025 off the scale, at 1 it takes 0.05. The check avoids a
  // division by 0.
  if (distance > 0) node.scale = Vec2{std::clamp(node.scale.x - kShrink / distance, kLeastScale, 1.f)};
  // The distance dates from before this frame's step, so the node vanishes one frame after coming
  // within range.
  if (distance > kVanishWithin) return;
  // Another flight needs the node active and the component enabled again, besides SetStart(true).
  node.SetActive(false);
  SetEnabled(false);
  isStart = false;
}

}  // namespace Tolvan
