/*
 * Plays the part of a player's fingers, keys and mouse. Each action goes to the input service and
 * then steps the session, so that the game sees it before the next one. The map of fingers holds
 * where each one is down, and an entry lasts from Press to Release.
 */
#include "playtest/Hands.h"

namespace Tolvan::Playtest {

void Hands::Press(Vec2 point, int finger) {
  if (IsDown(finger)) throw Error("that finger is down already");
  Service<Input>().Press(finger, fingers_[finger] = point);
  session_.Step(3);
}

// The speed is per second and must be above zero, or the finger would never arrive. A finger that
// is already there takes no step.
void Hands::MoveTo(Vec2 point, float speed, int finger) {
  while (Position(finger) != point) {
    Service<Input>().Move(finger, fingers_[finger] = MoveTowards(Position(finger), point, speed * kFrameTime));
    session_.Step();
  }
}

void Hands::Release(int finger) {
  // Position also checks that the finger is down, so it has to come before the erase.
  Service<Input>().Release(finger, Position(finger));
  fingers_.erase(finger);
  session_.Step(3);
}

void Hands::ReleaseAll() {
  while (!fingers_.empty()) Release(fingers_.begin()->first);
}

Vec2 Hands::Position(int finger) const {
  if (!IsDown(finger)) throw Error("that finger is not down");
  return fingers_.at(finger);
}

void Hands::Tap(Vec2 point, float holdSeconds) {
  Press(point);
  session_.Wait(holdSeconds);
  Release();
}

// The finger must be down already and stays down. Rows run from the top in a zigzag: for y from 0
// to 100 and a row height of 40, they lie at 80 and 40. Whether it is enough is asked only between
// rows.
void Hands::Scrub(const Rect& area, float rowHeight, const std::function<bool()>& enough) {
  constexpr float kMargin = 8, kScrubSpeed = 1200;
  float from = area.min.x + kMargin, to = area.max.x - kMargin;
  for (float y = area.max.y - rowHeight / 2; y > area.min.y && !enough(); y -= rowHeight) {
    MoveTo({from, y}, kScrubSpeed);
    MoveTo({to, y}, kScrubSpeed);
    std::swap(from, to);
  }
}

void Hands::HoldKey(DesktopControls::Key key, float seconds) {
  Service<DesktopControls>().KeyDown(key);
  session_.Wait(seconds);
  Service<DesktopControls>().KeyUp(key);
  session_.Step();
}

void Hands::TurnWheel(Vec2 point, int notches) {
  Service<DesktopControls>().MouseMove(point);
  // One notch at a time with steps between, so each arrives as its own event; the sign gives the
  // direction.
  for (int turned = 0; turned < std::abs(notches); ++turned) {
    Service<DesktopControls>().Wheel(notches < 0 ? -1 : 1);
    session_.Step(4);
  }
}

}  // namespace Tolvan::Playtest
