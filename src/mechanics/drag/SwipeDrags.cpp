/*
 * Adds up finger movement while the node stays put, and lets a subclass's Filter correct the sum
 * before the level's drag callback sees it. If no step of a gesture counted, its release nudges
 * the picture instead.
 */
#include "mechanics/drag/SwipeDrags.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventSystem.h"

namespace Tolvan {
namespace {

// The sum itself is zeroed, so slow steps cannot pile up: with a distance of 20, two steps of 15
// leave 0, while one of 25 stays and later steps add to it.
void KeepOnlyBeyond(float& sum, float distance, bool below) {
  if (below ? sum >= distance : sum <= distance) sum = 0;
}

}  // namespace

REGISTER_COMPONENT(DragItemX);
REGISTER_COMPONENT(DragItemY1);
REGISTER_COMPONENT(DragItemLeftRight);
REGISTER_COMPONENT(DragItemX1);
REGISTER_COMPONENT(DragItemTopOrBottom);
REGISTER_COMPONENT(DragItemCount);

void SwipeDetector::Describe(ClassInfo& info) {
  DragItem::Describe(info);
  info.Field("distance", &SwipeDetector::distance);
}

void SwipeDetector::OnDrag(const PointerEvent& event) {
  dataValue += event.delta;
  Filter();
  // Latched, because a later step may bring the sum back to 0 after the level has already seen a
  // swipe.
  counted_ = counted_ || Counts();
  onDragCB(event);
}

void SwipeDetector::OnEndDrag(const PointerEvent& event) {
  StayingDragItem::OnEndDrag(event);
  // The level may have blocked input or put the detector away in answer to the release.
  if (counted_ || EventSystem::IsBlocked() || !IsRunning()) return;
  const Node& node = GetNode();
  touchAnswer.Nudge(*this, event.PositionIn(node) - node.WorldToLocal(ScreenToWorld(event.pressPosition)));
}

void DragItemX::Describe(ClassInfo& info) {
  SwipeDetector::Describe(info);
  info.Field("isRevers", &DragItemX::isRevers);
}

void DragItemX::Filter() { KeepOnlyBeyond(dataValue.x, distance, isRevers); }

// At a distance of -20, a sum of -25 stays and one of -15 becomes 0.
void DragItemY1::Filter() { KeepOnlyBeyond(dataValue.y, distance, distance < 0); }

// The side is lost: at a distance of 20, both -30 and 30 become 20, and the next step adds to
// that.
void DragItemLeftRight::Filter() { dataValue.x = std::abs(dataValue.x) >= distance ? distance : 0; }

void DragItemTopOrBottom::OnDrag(const PointerEvent& event) {
  if (!isStart) return;
  // Runs before the new step is added, so the callback can still see a single upward step.
  dataValue.y = std::min(dataValue.y, 0.f);
  SwipeDetector::OnDrag(event);
}

void DragItemTopOrBottom::OnEndDrag(const PointerEvent& event) {
  isStart = false;
  onEndDragCB(event);
}

void DragItemCount::OnEndDrag(const PointerEvent& event) {
  // The first release sets the window running; later ones within it leave the clock alone.
  isStart = true;
  if (durTime <= 0) return;
  ++count;
  onDragCB(event);
}

void DragItemCount::OnFrame() {
  if (!isStart) return;
  window.Tick();
  durTime = kWindow - window.Seconds();
  if (!window.HasReached(kWindow)) return;
  isStart = false;
  window.Reset();
  durTime = kWindow;
  count = 0;
}

}  // namespace Tolvan
