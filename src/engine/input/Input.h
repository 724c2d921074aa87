#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {

// Along the phone's axes: x to the right, y up the screen, z out of it.
using Vec3 = glm::vec3;

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int finger = 0;
  // In screen space; the delta is this frame's movement.
  Vec2 position{0}, delta{0};
  TouchPhase phase = TouchPhase::Began;
};

// The one door for input, `Service<Input>()`: the window and the playtest tool feed it alike. What is fed takes effect
// in the next frame's input phase. Reading it ignores the input block.
class Input : public Object {
 public:
  struct FingerChange {
    enum class Kind { Press, Move, Release, Cancel } kind;
    int finger;
    Vec2 position;
  };

  Input();

  // --- Feeding. Points are in screen space, and a finger is any number that no other finger down has.

  void Press(int finger, Vec2 point);
  // With no finger down, this only moves the pointer, as a mouse does.
  void Move(int finger, Vec2 point);
  void Release(int finger, Vec2 point);
  // Where the finger is.
  void Release(int finger);
  // Lifts every finger without a click or an end of drag.
  void CancelAll();
  // Positive away from the player.
  void TurnWheel(float notches) { next_.wheel += notches; }
  // Two touches that only Touches() shows, so they press nothing. A real finger overrides them.
  void HoldPinch(Vec2 centre, float spread) { pinch_ = Pinch{centre, spread}; }
  void EndPinch() { pinch_.reset(); }
  // UTF-8, with '\b' for backspace and '\n' for enter.
  void Type(std::string_view text) { next_.text += text; }
  void SetAcceleration(Vec3 g) { next_.acceleration = g; }
  void SetRotationRate(Vec3 radiansPerSecond) { next_.rotationRate = radiansPerSecond; }
  void SetAttitude(Quaternion attitude) { next_.attitude = attitude; }

  // --- The primary pointer: the oldest finger down, else the mouse or the last finger lifted.

  Vec2 PointerPosition() const { return pointer_; }
  Vec2 PointerWorldPosition() const;
  // The first finger came down, or the last went up, in this frame; a quick tap does both.
  bool PointerWentDown() const { return wentDown_; }
  bool PointerWentUp() const { return wentUp_; }
  bool IsPointerHeld() const { return !down_.empty(); }

  // --- Touches, oldest first. One that is lifted is still listed in that frame.

  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Everything the fingers did in this frame, in order.
  const std::vector<FingerChange>& FingerChanges() const { return changes_; }
  // While off, a finger that joins another is ignored.
  bool multiTouchEnabled = true;

  // --- Sensors.

  // In g; an upright phone reads y = -1.
  Vec3 Acceleration() const { return now_.acceleration; }
  // The rate and the attitude read as at rest until this is on.
  bool gyroscopeEnabled = false;
  Vec3 RotationRate() const { return gyroscopeEnabled ? now_.rotationRate : Vec3(0); }
  // Its y is the sine of half the sideways tilt, positive to the right.
  Quaternion Attitude() const { return gyroscopeEnabled ? now_.attitude : Quaternion{}; }

  // --- This frame's wheel and typing.

  float Wheel() const { return now_.wheel; }
  const std::string& TypedText() const { return now_.text; }
  // Who has the keyboard. While someone does, keys type and do not shake or tilt.
  Ref<Object> typist;

 private:
  struct Readings {
    Vec3 acceleration{0, -1, 0}, rotationRate{0};
    Quaternion attitude;
    float wheel = 0;
    std::string text;
  };
  struct Pinch {
    Vec2 centre;
    float spread;
  };
  struct Request {
    FingerChange::Kind kind;
    int finger;
    std::optional<Vec2> point;
  };

  void Step();
  void Apply(const Request& request);
  void Begin(int finger, Vec2 point);
  void MoveTo(Touch& touch, Vec2 point);
  void Lift(int finger, FingerChange::Kind how);
  void ListPinch();

  Readings next_, now_;
  std::vector<Request> queue_;
  std::vector<FingerChange> changes_;
  std::vector<Touch> down_, touches_;
  std::optional<Pinch> pinch_, listedPinch_;
  Vec2 pointer_{0};
  bool wentDown_ = false;
  bool wentUp_ = false;
};

}  // namespace Engine
