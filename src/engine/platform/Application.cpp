#include "engine/platform/Application.h"

#include <chrono>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Error.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/AppControl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameLength{1'000'000'000 / 60};
constexpr std::chrono::milliseconds kSuspendedNap{100};
// A machine that falls further behind than this plays slower instead of ever longer without a picture.
constexpr int kMostStepsPerPicture = 5;

// Steps the world until it has caught up with the clock, and says when the next step is due.
SteadyClock::time_point CatchUp(World& world, SteadyClock::time_point due) {
  for (int steps = 0; due <= SteadyClock::now(); due += kFrameLength) {
    if (steps++ == kMostStepsPerPicture) return SteadyClock::now();
    world.Step();
  }
  return due;
}

// Start-up is a chain of loads, one to a frame, with nothing to look at: those frames do not wait for the clock. On a
// machine that takes long over them, the loading page is shown after all.
void RushThroughLoads(World& world) {
  constexpr int kFramesBetweenLoads = 4;
  const auto giveUp = SteadyClock::now() + std::chrono::milliseconds(250);
  for (int quiet = 0; quiet < kFramesBetweenLoads && SteadyClock::now() < giveUp;) {
    world.Step();
    quiet = Assets::IsLoading() ? 0 : quiet + 1;
  }
}

}  // namespace

int RunApplication(Window& window) {
  World& world = World::Current();
  AppControl& control = Service<AppControl>();
  SdlInput input;
  bool suspended = false;
  RushThroughLoads(world);
  auto due = SteadyClock::now();

  while (!control.ExitCode()) {
    const SystemEvents events = input.Poll(window);
    if (events.quit) control.Quit(0);
    if (events.focused) world.ReportFocus(*events.focused);
    if (events.suspended) Service<Mixer>().SetSuspended(suspended = *events.suspended);

    if (suspended) {
      due = SteadyClock::now() + kSuspendedNap;
    } else {
      due = CatchUp(world, due);
      Guarded([] { Service<Renderer>().Draw(); });
    }
    std::this_thread::sleep_until(due);
  }
  world.ReportQuit();
  return *control.ExitCode();
}

}  // namespace Engine
