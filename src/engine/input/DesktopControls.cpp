/*
 * Plays a phone's touches and motion sensors from mouse and keyboard. The event methods record
 * what is held and pass touches on to Input at once, while Step, run in each Messages phase, moves
 * the tilt, shake and pinch gradually towards what was asked. The mouse drives one finger, and a
 * second can be left pinned in place.
 */
#include "engine/input/DesktopControls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Space.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float kTiltPerFrame = 3;
// At three frames a swing this makes six swings, alternately up and down.
constexpr int kShakeFrames = 18;
constexpr int kFramesPerSwing = 3;
constexpr float kShakeStrength = 1.5f;

constexpr float kFirstSpread = 300, kLeastSpread = 40, kSpreadPerNotch = 40, kSpreadPerFrame = 12;
// How long the fingers stay down waiting for the next notch.
constexpr int kPinchIdleFrames = 20;

}  // namespace

std::string_view DesktopControls::Help() {
  return "Playing on a desktop:\n"
         "  mouse        your finger\n"
         "  Space        shake the phone\n"
         "  arrow keys   tilt the phone; keep holding to turn it upside down\n"
         "  wheel        pinch with two fingers, or scroll a list\n"
         "  hold Ctrl    your finger stays where you leave it, and the mouse becomes a second one\n";
}

DesktopControls::DesktopControls() : input_(Service<Input>()), mouse_(kCanvasSize / 2.f) {
  World::Current().On(Phase::Messages, {this, &DesktopControls::Step});
}

void DesktopControls::KeyDown(Key key) {
  // While there is a typist, keys are text and not controls. KeyUp has no such test, so a key held
  // from before is still let go.
  if (input_.typist && key != Key::Pin) return;
  held_.set(static_cast<size_t>(key));
  if (key == Key::Shake) shakeFrames_ = kShakeFrames;
}

void DesktopControls::KeyUp(Key key) {
  held_.reset(static_cast<size_t>(key));
  if (key == Key::Pin && pinnedFinger_) input_.Release(*std::exchange(pinnedFinger_, std::nullopt));
}

void DesktopControls::MouseDown(Vec2 point) {
  mouse_ = point;
  mouseDown_ = true;
  pinch_.reset();
  input_.EndPinch();
  input_.Press(mouseFinger_, point);
}

void DesktopControls::MouseMove(Vec2 point) {
  mouse_ = point;
  input_.Move(mouseFinger_, point);
}

void DesktopControls::MouseUp(Vec2 point) {
  MouseMove(point);
  // Ignores a release without a press, such as one that follows LetGoOfEverything.
  if (!std::exchange(mouseDown_, false)) return;
  // No release is sent, so the finger stays down. If it was finger 0, the mouse goes on as finger
  // 1, until KeyUp lifts the pinned one.
  if (IsHeld(Key::Pin) && !pinnedFinger_)
    pinnedFinger_ = std::exchange(mouseFinger_, 1 - mouseFinger_);
  else
    input_.Release(mouseFinger_);
}

void DesktopControls::Wheel(float notches) {
  input_.TurnWheel(notches);
  if (!pinch_) pinch_ = Pinch{mouse_, kFirstSpread, kFirstSpread};
  // One notch from rest aims at 340, which StepPinch reaches in four frames: 12, 12, 12 and 4.
  pinch_->target = std::max(kLeastSpread, pinch_->target + notches * kSpreadPerNotch);
}

void DesktopControls::LetGoOfEverything() {
  held_.reset();
  mouseDown_ = false;
  pinnedFinger_.reset();
  input_.CancelAll();
}

void DesktopControls::Step() {
  StepSensors();
  StepPinch();
}

void DesktopControls::StepSensors() {
  // Opposite keys cancel out, and with none held the target is 0, so the phone swings back
  // upright.
  const Vec2 target =
      180.f * Vec2(IsHeld(Key::TiltBack) - IsHeld(Key::TiltForward), IsHeld(Key::TiltRight) - IsHeld(Key::TiltLeft));
  const Vec2 turn = glm::clamp(target - tilt_, -kTiltPerFrame, kTiltPerFrame);
  // One more report follows the last movement, to bring the rotation rate to zero and clear the
  // shake from the acceleration.
  const bool wasMoving = std::exchange(moving_, turn != Vec2(0) || shakeFrames_ > 0);
  if (!moving_ && !wasMoving) return;
  tilt_ += turn;

  const float pitch = Radians(tilt_.x), roll = Radians(tilt_.y);
  // Upright gives (0, -1, 0); a pitch of 180 degrees turns y to 1.
  Vec3 acceleration(std::sin(roll) * std::cos(pitch), -std::cos(roll) * std::cos(pitch), std::sin(pitch));
  if (shakeFrames_ > 0) acceleration.y += --shakeFrames_ / kFramesPerSwing % 2 ? kShakeStrength : -kShakeStrength;
  input_.SetAcceleration(acceleration);
  input_.SetRotationRate(Vec3(Radians(turn.x), Radians(turn.y), 0) / kFrameTime);

  // Half angles, as a quaternion needs: pitch about x times roll about y, with the scalar part
  // last.
  const Vec2 sine(std::sin(pitch / 2), std::sin(roll / 2)), cosine(std::cos(pitch / 2), std::cos(roll / 2));
  input_.SetAttitude({sine.x * cosine.y, cosine.x * sine.y, sine.x * sine.y, cosine.x * cosine.y});
}

void DesktopControls::StepPinch() {
  if (!pinch_) return;
  // Reported before the step, so that the fingers land at the first spread before they move.
  input_.HoldPinch(pinch_->centre, pinch_->spread);
  const float step = std::clamp(pinch_->target - pinch_->spread, -kSpreadPerFrame, kSpreadPerFrame);
  pinch_->spread += step;
  pinch_->idleFrames = step == 0 ? pinch_->idleFrames + 1 : 0;
  if (pinch_->idleFrames <= kPinchIdleFrames) return;
  pinch_.reset();
  input_.EndPinch();
}

}  // namespace Engine
