/*
 * Moves a prop for half a second and brings it back. Swing, Shake and Lean choose an amplitude, a
 * curve and a way to apply it, and hand them to Wobble; HopToward runs its own tween along a
 * direction. In both, the step and the settling callback share the offset applied so far. Rattle
 * and NudgeOnDrag start no movement while a tween runs on the node, so quick repeats do not pile
 * up.
 */
#include "mechanics/PropAnswers.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "core/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"

namespace Tolvan {
namespace {

constexpr float kWiggleSeconds = 0.5f, kWiggleDegrees = 12, kShakeUnits = 16, kWiggleSwings = 3, kLeanPushes = 2,
                kHopUnits = 18;
// A shake tips the prop as it goes, so that on a phone it reads as a jolt and not as a blur at its edges.
constexpr float kShakeDegreesPerUnit = 0.4f;

// Both run from 0 to 0 over a share of 0 to 1.
float DyingSwings(float share) { return (1 - share) * std::sin(share * kWiggleSwings * 2 * std::numbers::pi_v<float>); }
float Pushes(float share) {
  return (1 - share / 2) * std::abs(std::sin(share * kLeanPushes * std::numbers::pi_v<float>));
}

void Sideways(Node& node, float units) { node.anchoredPosition.x += units; }
void Jolt(Node& node, float units) {
  node.anchoredPosition.x += units;
  node.angle -= units * kShakeDegreesPerUnit;
}

// Along the curve, for a moment.
void Wobble(Node& prop, float amplitude, float (*curve)(float), void (*apply)(Node&, float)) {
  // Only a loop that was enabled is paused and later resumed; one that was already off stays off.
  auto* idle = prop.Get<Animator>();
  const bool idles = idle && idle->IsEnabled();
  if (idles) idle->SetEnabled(false);
  const Ref<Node> node = prop;
  auto applied = std::make_shared<float>(0);
  // If the curve yields 12 and then 9, the second step applies -3. This needs an `apply` that adds
  // in proportion to its argument.
  const auto step = [node, amplitude, curve, apply, applied](float share) {
    const float offset = amplitude * curve(share);
    apply(*node, offset - std::exchange(*applied, offset));
  };
  // Takes back whatever is still applied, so the end does not depend on the last step landing
  // exactly on zero.
  const auto settle = [node, apply, applied, idles] {
    apply(*node, -std::exchange(*applied, 0.f));
    if (auto* loop = idles ? node->Get<Animator>() : nullptr) loop->SetEnabled(true);
  };
  Tweens::Value(prop, 0, 1, kWiggleSeconds, step).Ease(Ease::Linear).OnComplete({&prop, settle});
}

}  // namespace

void PropAnswers::Swing(Node& prop) {
  Wobble(prop, kWiggleDegrees, DyingSwings, [](Node& node, float degrees) { node.angle += degrees; });
}

void PropAnswers::Shake(Node& prop) { Wobble(prop, kShakeUnits, DyingSwings, Jolt); }

void PropAnswers::Lean(Node& prop, float units) { Wobble(prop, units, Pushes, Sideways); }

void PropAnswers::HopToward(Node& prop, Vec2 world) {
  const Node* parent = prop.Parent();
  if (!parent) return;
  const Vec2 way = parent->WorldToLocal(world) - parent->WorldToLocal(prop.WorldBounds().Centre());
  // Too short a way gives no usable direction, and normalizing a zero vector would yield NaN.
  if (glm::length(way) < 1) return;
  const Vec2 hop = glm::normalize(way) * kHopUnits;
  const Ref<Node> node = prop;
  auto applied = std::make_shared<float>(0);
  const auto step = [node, hop, applied](float share) {
    // Half a sine wave: the hop is at its full 18 units at a share of 0.5 and back at 0 when the
    // share is 1.
    const float out = std::sin(share * std::numbers::pi_v<float>);
    node->anchoredPosition += hop * (out - std::exchange(*applied, out));
  };
  const auto settle = [node, hop, applied] { node->anchoredPosition -= hop * std::exchange(*applied, 0.f); };
  Tweens::Value(prop, 0, 1, kWiggleSeconds, step).Ease(Ease::Linear).OnComplete({&prop, settle});
}

void PropAnswers::Rattle(Node& prop, const std::string& sound) {
  Utils::PlayAudio(sound);
  if (!Tweens::IsTweening(prop)) Shake(prop);
}

REGISTER_COMPONENT(NudgeOnDrag);

void NudgeOnDrag::OnEndDrag(const PointerEvent& event) {
  if (event.cancelled || Tweens::IsTweening(GetNode())) return;
  Utils::PlayAudio("story/nudge");
  PropAnswers::HopToward(GetNode(), event.WorldPosition());
  onNudged(event.WorldPosition());
}

}  // namespace Tolvan
