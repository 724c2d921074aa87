#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "engine/input/Input.h"

namespace Engine {

// Keyboard and mouse standing in for a phone, `Service<DesktopControls>()`. It feeds Input, and leaves the sensors
// alone while no key moves them.
class DesktopControls : public Object {
 public:
  enum class Key { Shake, TiltLeft, TiltRight, TiltForward, TiltBack, Pin };

  // For --help.
  static std::string_view Help();

  DesktopControls();

  // A held tilt key turns the phone upside down in one second; let go, it turns back as fast.
  void KeyDown(Key key);
  void KeyUp(Key key);
  // Points are in screen space.
  void MouseDown(Vec2 point);
  void MouseMove(Vec2 point);
  void MouseUp(Vec2 point);
  // Scrolls what is under the mouse, and pinches around it: positive spreads the fingers.
  void Wheel(float notches);
  // For when the window loses the keyboard and the mouse.
  void LetGoOfEverything();

 private:
  struct Pinch {
    Vec2 centre;
    float spread, target;
    int idleFrames = 0;
  };

  void Step();
  void StepSensors();
  void StepPinch();
  bool IsHeld(Key key) const { return held_[static_cast<size_t>(key)]; }

  Input& input_;
  std::bitset<static_cast<size_t>(Key::Pin) + 1> held_;
  Vec2 mouse_;
  int mouseFinger_ = 0;
  bool mouseDown_ = false;
  std::optional<int> pinnedFinger_;
  std::optional<Pinch> pinch_;
  // Degrees about the phone's x and y axes.
  Vec2 tilt_{0};
  int shakeFrames_ = 0;
  bool moving_ = false;
};

}  // namespace Engine
