/*
 * Turns drags, wheel notches and leftover speed into movement of the content. Offsets grow
 * rightwards and downwards from the content's top left corner, and MoveTo turns them into a shift
 * along the enabled axes. While a finger holds the grip, OnDrag moves the content and OnFrame
 * measures its speed; once it lets go, Glide spends that speed, pays off the wheel and springs
 * back from the ends. OnFrame compares offsets last, so it also reports moves made by other code.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Shares per frame.
constexpr float kGlideKept = 0.965f, kOvershootKept = 0.6f, kSpringBack = 0.2f, kWheelPaid = 0.25f;
// Blends in each frame's speed, so that a single uneven frame does not decide the glide.
constexpr float kNewestSpeedWeight = 0.35f;
// Canvas units, and units per second.
constexpr float kUnitsPerNotch = 150, kLongestStretch = 240, kNearEnough = 0.1f, kSlowestGlide = 10;

// Past an end the content follows the finger less and less.
Vec2 Stretched(Vec2 excess) { return excess * kLongestStretch / (glm::abs(excess) + 2 * kLongestStretch); }

// Content moved left or up is scrolled further.
Vec2 AsOffset(Vec2 shift) { return {-shift.x, shift.y}; }

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("content", &ScrollView::content);
  info.Field("horizontal", &ScrollView::horizontal);
  info.Field("vertical", &ScrollView::vertical);
  info.Field("inertia", &ScrollView::inertia);
  info.Field("movement", &ScrollView::movement, {"Elastic", "Clamped"});
}

void ScrollView::OnCreate() {
  if (!content) content = Find("Viewport/Content");
  if (!content) content = Require("Content");
  // Otherwise the first frame could report a move that never happened.
  lastOffset_ = Offset();
}

void ScrollView::OnDeactivate() {
  grip_.reset();
  velocity_ = wheelDebt_ = Vec2(0);
}

Rect ScrollView::ContentBounds() const { return content->LocalTransform().Bounds(content->LocalRect()); }

Vec2 ScrollView::Offset() const {
  const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
  // Content that is smaller than the viewport rests where its pivot says: pivot y 1 is at the top.
  const Vec2 slack = glm::max(view.Size() - bounds.Size(), 0.f) * Vec2(content->pivot.x, 1 - content->pivot.y);
  // Content 100 high with pivot y 0 in a viewport of 300 rests at the bottom: -200 + 200 gives
  // offset 0.
  return Vec2(view.min.x - bounds.min.x, bounds.max.y - view.max.y) + slack;
}

Vec2 ScrollView::MaxOffset() const { return glm::max(ContentBounds().Size() - Viewport().Size(), 0.f); }

Vec2 ScrollView::WithinEnds(Vec2 offset) const { return glm::clamp(offset, Vec2(0), MaxOffset()); }

void ScrollView::SetOffset(Vec2 offset) {
  velocity_ = wheelDebt_ = Vec2(0);
  MoveTo(WithinEnds(offset));
}

// AsOffset is its own inverse, so it also turns an offset back into a shift. Adding the difference
// works for any anchors.
void ScrollView::MoveTo(Vec2 offset) { content->anchoredPosition += AsOffset(offset - Offset()) * Axes(); }

bool ScrollView::WantsDrag() const { return content && glm::length(MaxOffset() * Axes()) > kNearEnough; }

void ScrollView::OnPointerDown(const PointerEvent&) {
  velocity_ = wheelDebt_ = Vec2(0);
  OnGrabbed();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnPointerDown(event);
  grip_ = Grip{event.finger, event.PositionIn(Viewport()), Offset()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // The grip may be gone in mid-drag, as after a deactivation; the drag then starts anew from
  // here.
  if (!grip_) ScrollView::OnBeginDrag(event);
  if (grip_->finger != event.finger) return;
  // Measured from where the drag began, not from the last event, so a finger that returns brings
  // the content back with it.
  const Vec2 wanted = grip_->offset + AsOffset(event.PositionIn(Viewport()) - grip_->point);
  const Vec2 allowed = WithinEnds(wanted);
  // A pull of 240 past an end shows as 240 * 240 / 720 = 80, and no pull shows as much as 240.
  MoveTo(movement == Movement::Elastic ? allowed + Stretched(wanted - allowed) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (!grip_ || grip_->finger != event.finger) return;
  grip_.reset();
  if (!inertia || event.cancelled) velocity_ = Vec2(0);
}

void ScrollView::OnWheel(const PointerEvent&, float notches) {
  if (grip_ || !content) return;
  OnGrabbed();
  velocity_ = Vec2(0);
  // The vertical axis goes first if both are enabled. A positive notch scrolls back towards the
  // start.
  wheelDebt_[vertical ? 1 : 0] -= notches * kUnitsPerNotch;
}

void ScrollView::OnFrame() {
  if (!content) return;
  if (grip_)
    velocity_ = glm::mix(velocity_, (Offset() - lastOffset_) / kFrameTime, kNewestSpeedWeight);
  else
    Glide();
  if (std::exchange(lastOffset_, Offset()) != Offset()) onValueChanged();
}

void ScrollView::Glide() {
  const Vec2 from = Offset();
  Vec2 to = from + velocity_ * kFrameTime;
  if (glm::length(wheelDebt_) > kNearEnough) {
    // A debt of 150 pays 37.5 in the first frame and about 28 in the next. The clamp keeps the
    // wheel from stretching the content past an end.
    to = WithinEnds(to + wheelDebt_ * kWheelPaid);
    wheelDebt_ *= 1 - kWheelPaid;
  }
  const Vec2 allowed = WithinEnds(to);
  for (const int axis : {0, 1}) {
    const float excess = to[axis] - allowed[axis];
    const bool springs = movement == Movement::Elastic && std::abs(excess) > kNearEnough;
    // An excess of 100 shrinks to 80 in one frame. Clamped content, or a tiny excess, goes
    // straight to the end.
    to[axis] = allowed[axis] + (springs ? excess * (1 - kSpringBack) : 0);
    velocity_[axis] *= excess == 0 ? kGlideKept : kOvershootKept;
    if (std::abs(velocity_[axis]) < kSlowestGlide) velocity_[axis] = 0;
  }
  // Rounding must not keep a view at rest moving.
  if (glm::length((to - from) * Axes()) > kNearEnough / 10) MoveTo(to);
}

}  // namespace Engine
