/*
 * Feeding only queues requests and fills next_; Step takes it all over at once, so readers see one
 * unchanging state for the frame. down_ holds the fingers that are down now, while touches_ is
 * what readers get: those, the ones lifted in this frame, and a held pinch.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/base/Space.h"
#include "engine/scene/World.h"

namespace Engine {

using Kind = Input::FingerChange::Kind;

Input::Input() { World::Current().On(Phase::Input, {this, &Input::Step}); }

void Input::Press(int finger, Vec2 point) { queue_.push_back({Kind::Press, finger, point}); }
void Input::Move(int finger, Vec2 point) { queue_.push_back({Kind::Move, finger, point}); }
void Input::Release(int finger, Vec2 point) { queue_.push_back({Kind::Release, finger, point}); }
void Input::Release(int finger) { queue_.push_back({Kind::Release, finger, std::nullopt}); }
void Input::CancelAll() { queue_.push_back({Kind::Cancel, 0, std::nullopt}); }

Vec2 Input::PointerWorldPosition() const { return ScreenToWorld(pointer_); }

void Input::Step() {
  now_ = next_;
  // Wheel and text are amounts for one frame and start over; the sensor readings stay until fed
  // again.
  next_.wheel = 0;
  next_.text.clear();

  wentDown_ = wentUp_ = false;
  changes_.clear();
  for (Touch& touch : down_) touch = {touch.finger, touch.position, Vec2(0), TouchPhase::Stationary};
  touches_ = down_;
  for (const Request& request : std::exchange(queue_, {})) Apply(request);
  if (!down_.empty()) pointer_ = down_.front().position;
  ListPinch();
}

void Input::Apply(const Request& request) {
  if (request.kind == Kind::Cancel) {
    while (!down_.empty()) Lift(down_.back().finger, Kind::Cancel);
    return;
  }
  const auto touch = std::ranges::find(down_, request.finger, &Touch::finger);
  // A press of a finger that is already down only moves it.
  if (touch != down_.end()) {
    if (request.point) MoveTo(*touch, *request.point);
    if (request.kind == Kind::Release) Lift(request.finger, Kind::Release);
  } else if (request.kind == Kind::Press) {
    if (multiTouchEnabled || down_.empty()) Begin(request.finger, *request.point);
  } else if (request.kind == Kind::Move && down_.empty() && !wentUp_) {
    // Not after a lift in the same frame, so that whoever sees PointerWentUp() finds the pointer
    // where the finger left.
    pointer_ = *request.point;
  }
}

void Input::Begin(int finger, Vec2 point) {
  wentDown_ |= down_.empty();
  down_.push_back({finger, point});
  // A finger lifted and pressed again within one frame is listed once, as the new touch; lookups
  // by number rely on that.
  std::erase_if(touches_, [&](const Touch& touch) { return touch.finger == finger; });
  touches_.push_back(down_.back());
  changes_.push_back({Kind::Press, finger, point});
}

void Input::MoveTo(Touch& touch, Vec2 point) {
  if (touch.position == point) return;
  // Moves within a frame add up: 5 and then 3 to the right give a delta of 8, but two entries in
  // changes_.
  touch.delta += point - touch.position;
  touch.position = point;
  if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
  *std::ranges::find(touches_, touch.finger, &Touch::finger) = touch;
  changes_.push_back({Kind::Move, touch.finger, point});
}

void Input::Lift(int finger, Kind how) {
  Touch& listed = *std::ranges::find(touches_, finger, &Touch::finger);
  // A touch that lasted less than a frame shows as begun: that is when pinches take their measure.
  if (listed.phase != TouchPhase::Began) listed.phase = TouchPhase::Ended;
  changes_.push_back({how, finger, listed.position});
  std::erase_if(down_, [&](const Touch& touch) { return touch.finger == finger; });
  if (!down_.empty()) return;
  wentUp_ = true;
  pointer_ = listed.position;
}

void Input::ListPinch() {
  // With any real touch listed the pinch is hidden and forgotten, so when it shows again its
  // touches begin anew.
  const auto before = std::exchange(listedPinch_, touches_.empty() ? pinch_ : std::nullopt);
  if (!listedPinch_) return;
  for (const int side : {-1, 1}) {
    // A centre at x = 200 with a spread of 80 puts finger -1 at 160 and finger 1 at 240.
    const auto place = [&](const Pinch& pinch) { return pinch.centre + Vec2(side * pinch.spread / 2, 0); };
    Touch touch{side, place(*pinch_)};
    if (before) {
      touch.delta = touch.position - place(*before);
      touch.phase = touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    touches_.push_back(touch);
  }
}

}  // namespace Engine
