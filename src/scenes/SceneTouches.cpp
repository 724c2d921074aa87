/*
 * Answers the touches that nothing else in a scene takes. OnPointerClick looks for a waiting drag
 * prop, first under the finger and then by its place, and nudges it; failing that, it puffs at the
 * finger. The puff and the glance are single nodes handed over by Init, so Init has to come before
 * the first tap. DragTaps works apart from this, turning a finished drag on a button into its
 * click.
 */
#include "scenes/SceneTouches.h"

#include "core/Utils.h"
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
// What a close-up's dimmer covers at least.
constexpr Vec2 kPictureSize{750, 712};

void Replay(Node& effect, Vec2 world) {
  // Placed before it is shown, so that it does not flash at the last spot.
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

// Null if the named sibling is missing: IsWaiting then says no, and Nudge stops after its sound.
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
  // The innermost waiting prop wins; the walk ends below the layer's own node.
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
  // A graphic of 120 by 40 answers over 120 by 88; a place without one gets 88 by 88 around its
  // centre.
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
  // A tap during the motion still sounds, but starts no second tween on top of the first.
  if (!picture || Tweens::IsTweening(*picture)) return;
  // `lean` decides before `place`, so a prop with both only leans, without hop or glance.
  if (prop.lean != 0) return PropAnswers::Lean(*picture, prop.lean);
  if (prop.place.empty()) return PropAnswers::Shake(*picture);
  PropAnswers::Swing(*picture);
  if (const Node* place = Place(prop)) {
    PropAnswers::HopToward(*picture, place->WorldBounds().Centre());
    Glance(place->WorldBounds().Centre());
  }
}

void SceneTouches::Glance(Vec2 world) { Replay(*glance, world); }

void SceneTouches::Puff(Vec2 world) {
  Utils::PlayAudio("story/nothing");
  Replay(*puff, world);
}

bool IsCloseUpDimmer(const Node& button, const Node& scene) {
  // A button of exactly 750 by 712 counts, one of 750 by 700 does not. Without a "view" the test
  // of where it lies falls away.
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
  // Asked again at the end, as the button may have been disabled while the finger was down.
  if (!event.cancelled && WantsDrag()) Find<AButton>()->onClick();
}

}  // namespace Tolvan
