#include "scenes/SceneTouches.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "core/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/base/Space.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mechanics/drag/DragItem.h"
#include "scenes/clueItem.h"
#include "ui/framework/AButton.h"

namespace Tolvan {
namespace {

// What a finger covers: a place smaller than this is answered as if it were this large.
constexpr float kFinger = 88;
constexpr float kWiggleSeconds = 0.5f, kWiggleDegrees = 12, kShakeUnits = 16, kWiggleSwings = 3, kLeanPushes = 2,
                kLeanUnits = 18;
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

// What a close-up's dimmer covers at least.
constexpr Vec2 kPictureSize{750, 712};

void Replay(Node& effect, Vec2 world) {
  effect.SetPosition(world);
  effect.SetActive(true);
  effect.Require<ClipAnimation>().Play();
}

}  // namespace

REGISTER_COMPONENT(DragNudge);
REGISTER_COMPONENT(SceneTouches);
REGISTER_COMPONENT(DragTaps);

void DragNudge::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("place", &DragNudge::place);
  info.Field("looks", &DragNudge::looks);
  info.Field("lean", &DragNudge::lean);
}

Node* DragNudge::Looks() const {
  if (looks.empty()) return &GetNode();
  Node* picture = GetNode().Parent() ? GetNode().Parent()->Find(looks) : nullptr;
  if (!picture) Log::Error("{} has no sibling {} to show it", GetNode().Describe(), looks);
  return picture;
}

bool DragNudge::IsWaiting() const {
  const auto* drag = Find<DragItem>();
  const auto* image = Find<Image>();
  const Node* picture = Looks();
  return GetNode().IsActiveInTree() && drag && drag->IsEnabled() && image && image->IsEnabled() && picture &&
         picture->IsActiveInTree();
}

void SceneTouches::Init(Node& puffNode, Node& glanceNode) {
  puff = puffNode;
  glance = glanceNode;
  for (Node* effect : {&puffNode, &glanceNode}) effect->SetActive(false);
}

void SceneTouches::OnPointerClick(const PointerEvent& event) {
  if (DragNudge* prop = PropAt(event))
    Nudge(*prop);
  else
    Puff(event.WorldPosition());
}

// The prop under the finger, or the one whose place it is.
DragNudge* SceneTouches::PropAt(const PointerEvent& event) const {
  for (Node* node = event.pressed.Get(); node && node != &GetNode(); node = node->Parent())
    if (auto* prop = node->Get<DragNudge>(); prop && prop->IsWaiting()) return prop;
  const Vec2 finger = event.PositionIn(GetNode());
  for (DragNudge* prop : GetNode().GetInChildren<DragNudge>()) {
    const Node* place = prop->IsWaiting() && !prop->place.empty() ? Place(*prop) : nullptr;
    if (!prop->place.empty() && place && PlaceArea(*place).Contains(finger)) return prop;
  }
  return nullptr;
}

// In the picture's units: what the place shows (a picture, or a cover such as mist), or a finger's breadth around a
// place that shows nothing itself.
Rect SceneTouches::PlaceArea(const Node& place) const {
  const Rect bounds = place.WorldBounds();
  const Vec2 from = GetNode().WorldToLocal(bounds.min), to = GetNode().WorldToLocal(bounds.max);
  const Vec2 size = place.Get<Graphic>() ? glm::abs(to - from) : Vec2{0};
  return Rect::Around((from + to) / 2.f, glm::max(size, Vec2{kFinger}));
}

Node* SceneTouches::Place(const DragNudge& prop) const {
  Node* place = Find(prop.place);
  if (!place) Log::Error("{} has no place {} for {}", GetNode().Describe(), prop.place, prop.GetNode().Describe());
  return place;
}

void SceneTouches::Nudge(DragNudge& prop) {
  Utils::PlayAudio("story/nudge");
  Node* picture = prop.Looks();
  if (!picture || Tweens::IsTweening(*picture)) return;
  if (prop.lean != 0) return Lean(*picture, prop.lean);
  if (prop.place.empty()) return Shake(*picture);
  Swing(*picture);
  if (const Node* place = Place(prop)) {
    HopToward(*picture, place->WorldBounds().Centre());
    Glance(place->WorldBounds().Centre());
  }
}

void SceneTouches::Glance(Vec2 world) { Replay(*glance, world); }

void SceneTouches::Puff(Vec2 world) {
  Utils::PlayAudio("story/nothing");
  Replay(*puff, world);
}

// Along the curve. Only the change of each step is applied, so a finger that takes the prop meanwhile keeps it
// where it is; the prop's own idle loop waits.
void SceneTouches::Wobble(Node& prop, float amplitude, float (*curve)(float), void (*apply)(Node&, float)) {
  auto* idle = prop.Get<Animator>();
  const bool idles = idle && idle->IsEnabled();
  if (idles) idle->SetEnabled(false);
  const Ref<Node> node = prop;
  auto applied = std::make_shared<float>(0);
  const auto step = [node, amplitude, curve, apply, applied](float share) {
    const float offset = amplitude * curve(share);
    apply(*node, offset - std::exchange(*applied, offset));
  };
  const auto settle = [node, apply, applied, idles] {
    apply(*node, -std::exchange(*applied, 0.f));
    if (auto* loop = idles ? node->Get<Animator>() : nullptr) loop->SetEnabled(true);
  };
  Tweens::Value(prop, 0, 1, kWiggleSeconds, step).Ease(Ease::Linear).OnComplete({&prop, settle});
}

// A hop toward that point and back, as one applies only the change of each step.
void SceneTouches::HopToward(Node& prop, Vec2 world) {
  const Node* parent = prop.Parent();
  if (!parent) return;
  const Vec2 way = parent->WorldToLocal(world) - parent->WorldToLocal(prop.WorldBounds().Centre());
  if (glm::length(way) < 1) return;
  const Vec2 hop = glm::normalize(way) * kLeanUnits;
  const Ref<Node> node = prop;
  auto applied = std::make_shared<float>(0);
  const auto step = [node, hop, applied](float share) {
    const float out = std::sin(share * std::numbers::pi_v<float>);
    node->anchoredPosition += hop * (out - std::exchange(*applied, out));
  };
  const auto settle = [node, hop, applied] { node->anchoredPosition -= hop * std::exchange(*applied, 0.f); };
  Tweens::Value(prop, 0, 1, kWiggleSeconds, step).Ease(Ease::Linear).OnComplete({&prop, settle});
}

void SceneTouches::Swing(Node& prop) {
  Wobble(prop, kWiggleDegrees, DyingSwings, [](Node& node, float degrees) { node.angle += degrees; });
}

void SceneTouches::Shake(Node& prop) { Wobble(prop, kShakeUnits, DyingSwings, Jolt); }

void SceneTouches::Lean(Node& prop, float units) { Wobble(prop, units, Pushes, Sideways); }

bool IsCloseUpDimmer(const Node& button, const Node& scene) {
  const Node* view = scene.Find("view");
  const Vec2 size = button.LocalRect().Size();
  return !(view && button.IsWithin(*view)) && button.Get<AButton>() && !button.Get<clueItem>() &&
         size.x >= kPictureSize.x && size.y >= kPictureSize.y;
}

void ReachOverScreen(Node& dimmer) {
  if (auto* picture = dimmer.Get<Image>()) picture->catchesHitsBeyond = true;
}

bool DragTaps::WantsDrag() const {
  const auto* button = Find<AButton>();
  return button && button->IsRunning() && button->interactable && !Find<DragItem>();
}

void DragTaps::OnEndDrag(const PointerEvent& event) {
  if (!event.cancelled && WantsDrag()) Find<AButton>()->onClick();
}

}  // namespace Tolvan
