/*
 * Drains SDL's event queue and passes each event on: mouse and control keys to DesktopControls,
 * touches, typing and sensor readings to Input, and quitting, focus, suspension and redraws back
 * to the caller. Each event is offered to every On method, and each picks out its own types.
 * Focus, suspension and the estimate of gravity are kept from one poll to the next.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <glm/geometric.hpp>
#include <utility>
#include <vector>

#include "engine/input/DesktopControls.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using Key = DesktopControls::Key;

// The mouse has the two fingers below.
constexpr int kFirstTouchFinger = 2;
// The share of each accelerometer reading that goes into the estimate of where down is.
constexpr float kGravitySmoothing = 0.15f;

std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE:
      return Key::Shake;
    case SDLK_LEFT:
      return Key::TiltLeft;
    case SDLK_RIGHT:
      return Key::TiltRight;
    case SDLK_UP:
      return Key::TiltForward;
    case SDLK_DOWN:
      return Key::TiltBack;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::Pin;
    default:
      return std::nullopt;
  }
}

// The shortest turn from lying face up. Unlike a sum of gyroscope readings, it does not drift.
Quaternion AttitudeFrom(Vec3 gravity) {
  // This is the turn's quaternion before scaling, with w in the last place. Face up, gravity (0,
  // 0, -1) gives (0, 0, 2), no turn at all; upright, (0, -1, 0) gives (1, 0, 1), a quarter turn
  // about x.
  const Vec3 turn(-gravity.y, gravity.x, glm::length(gravity) - gravity.z);
  // Face down, every axis in the phone's plane is equally short and the vector shrinks to zero,
  // which cannot be normalized. Half a turn about y is picked.
  if (glm::length(turn) < 1e-4f) return {0, 1, 0, 0};
  const Vec3 unit = glm::normalize(turn);
  return {unit.x, unit.y, 0, unit.z};
}

}  // namespace

class SdlInput::Translator {
 public:
  Translator() : hasSensors_(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
    // SDL can make up mouse events from touches and touches from the mouse. With both on, one tap
    // would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    for (int i = 0; hasSensors_ && i < SDL_NumSensors(); ++i) {
      const SDL_SensorType type = SDL_SensorGetDeviceType(i);
      if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO) continue;
      if (SDL_Sensor* sensor = SDL_SensorOpen(i)) sensors_.push_back(sensor);
    }
  }

  ~Translator() {
    for (SDL_Sensor* sensor : sensors_) SDL_SensorClose(sensor);
    // Only a start that succeeded may be paired with a quit, and the sensors must be closed before
    // it.
    if (hasSensors_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  }

  SystemEvents Poll(const Window& window) {
    const bool typing = static_cast<bool>(Service<Input>().typist);
    // SDL sends SDL_TEXTINPUT only while text input is on, so it follows whether there is a
    // typist. It is switched only when the two differ.
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();

    SystemEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      OnSystem(event, events);
      OnMouse(event, window);
      OnFinger(event, window);
      OnKeyboard(event);
      if (event.type == SDL_SENSORUPDATE) OnSensor(event.sensor);
    }
    // A release would never be reported.
    if (events.focused == false || events.suspended == true) Service<DesktopControls>().LetGoOfEverything();
    return events;
  }

 private:
  void OnSystem(const SDL_Event& event, SystemEvents& events) {
    // Notes a change only when the state really differs, so being minimized and then sent to the
    // background reports one suspension.
    const auto report = [](bool& state, bool now, std::optional<bool>& change) {
      if (std::exchange(state, now) != now) change = now;
    };
    // SDL_Event is a union: the window field means something only for a window event.
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) events.quit = true;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) report(focused_, true, events.focused);
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) report(focused_, false, events.focused);
    if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED)
      report(suspended_, true, events.suspended);
    if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
        change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_FOCUS_GAINED)
      report(suspended_, false, events.suspended);
    // Must come after the reports above, since returning from suspension asks for a redraw too.
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED || events.suspended == false)
      events.needsRedraw = true;
  }

  static void OnMouse(const SDL_Event& event, const Window& window) {
    auto& controls = Service<DesktopControls>();
    const auto place = [&](const auto& mouse) { return window.ToScreenPoint(Vec2(mouse.x, mouse.y)); };
    if (event.type == SDL_MOUSEMOTION) controls.MouseMove(place(event.motion));
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
      controls.MouseDown(place(event.button));
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
      controls.MouseUp(place(event.button));
    if (event.type == SDL_MOUSEWHEEL) controls.Wheel(event.wheel.preciseY);
  }

  static void OnFinger(const SDL_Event& event, const Window& window) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return;
    // A touchpad's fingers are not on the picture.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask keeps the wide SDL id within a positive int, and the offset keeps it clear of the
    // mouse's fingers: id 0 becomes finger 2.
    const int finger = kFirstTouchFinger + static_cast<int>(event.tfinger.fingerId & 0xffffff);
    // SDL gives touches as shares of the window, so 0.5 across a width of 400 is 200.
    const Vec2 point = window.ToScreenPoint(Vec2(event.tfinger.x, event.tfinger.y) * window.Size());
    auto& input = Service<Input>();
    if (event.type == SDL_FINGERDOWN) input.Press(finger, point);
    if (event.type == SDL_FINGERMOTION) input.Move(finger, point);
    if (event.type == SDL_FINGERUP) input.Release(finger, point);
  }

  static void OnKeyboard(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) Service<Input>().Type(event.text.text);
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    const SDL_Keycode code = event.key.keysym.sym;
    const auto key = KeyFor(code);
    if (event.type == SDL_KEYUP) {
      if (key) Service<DesktopControls>().KeyUp(*key);
      return;
    }
    if (key) Service<DesktopControls>().KeyDown(*key);
    // Backspace and enter do not arrive as SDL_TEXTINPUT, so they are typed from the key itself. A
    // held key repeats its SDL_KEYDOWN, and so types again.
    if (code == SDLK_BACKSPACE) Service<Input>().Type("\b");
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Service<Input>().Type("\n");
  }

  void OnSensor(const SDL_SensorEvent& event) {
    auto& input = Service<Input>();
    const Vec3 reading(event.data[0], event.data[1], event.data[2]);
    if (SDL_SensorGetType(SDL_SensorFromInstanceID(event.which)) == SDL_SENSOR_GYRO)
      return input.SetRotationRate(reading);
    // SDL reports the force that holds the phone up, in metres per second squared.
    const Vec3 acceleration = -reading / SDL_STANDARD_GRAVITY;
    // Smoothing keeps a shake from swinging the attitude, while the acceleration goes out raw.
    // Turned from upright to face up, z goes from 0 to -0.15, then -0.2775, on towards -1.
    gravity_ += (acceleration - gravity_) * kGravitySmoothing;
    input.SetAcceleration(acceleration);
    input.SetAttitude(AttitudeFrom(gravity_));
  }

  const bool hasSensors_;
  std::vector<SDL_Sensor*> sensors_;
  Vec3 gravity_{0, -1, 0};
  bool focused_ = true;
  bool suspended_ = false;
};

SdlInput::SdlInput() : translator_(std::make_unique<Translator>()) {}
// Defined here because the unique_ptr can only delete a Translator whose definition is known.
SdlInput::~SdlInput() = default;

SystemEvents SdlInput::Poll(Window& window) { return translator_->Poll(window); }

}  // namespace Engine
