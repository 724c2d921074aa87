#pragma once

#include <map>

#include "engine/input/DesktopControls.h"
#include "playtest/Session.h"

namespace Tolvan::Playtest {

// A player's fingers and keys, moving at speeds that a hand reaches. Points are in screen space.
class Hands {
 public:
  // In canvas units a second.
  static constexpr float kDragSpeed = 700;
  static constexpr float kSwipeSpeed = 2000;

  explicit Hands(Session& session) : session_(session) {}

  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, float speed = kDragSpeed, int finger = 0);
  void Release(int finger = 0);
  void ReleaseAll();
  Vec2 Position(int finger = 0) const;
  bool IsDown(int finger = 0) const { return fingers_.contains(finger); }

  void Tap(Vec2 point, float holdSeconds = 0);
  // Moves the finger that is down to and fro over the area, until `enough` or until it has been over all of it.
  void Scrub(const Rect& area, float rowHeight, const std::function<bool()>& enough);
  void HoldKey(DesktopControls::Key key, float seconds);
  void TurnWheel(Vec2 point, int notches);

 private:
  Session& session_;
  std::map<int, Vec2> fingers_;
};

}  // namespace Tolvan::Playtest
