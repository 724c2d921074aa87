#include "bench/Launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/Measure.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/AppControl.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "playtest/Session.h"

namespace Tolvan::Bench {
namespace {

constexpr int kLaunches = 5;
constexpr float kSecondsToSettle = 1, kSecondsIdle = 2;

class Watcher final : public Component {
  void OnFirstFrame() override { RunRoutine(Watch()); }

  Routine Watch() {
    while (!Playtest::Session::IsAtHome()) co_await NextFrame();
    // Frames that are behind the clock are not drawn, so draw this one here.
    Playtest::Session::Draw();
    fmt::print("{}\n", ResidentMegabytes());
    std::fflush(stdout);

    co_await Seconds(kSecondsToSettle);
    const Stopwatch watch;
    const double cpuBefore = CpuMilliseconds();
    co_await Seconds(kSecondsIdle);
    fmt::print("{}\n", (CpuMilliseconds() - cpuBefore) / watch.Milliseconds());
    Service<AppControl>().Quit(EXIT_SUCCESS);
  }
};

struct Figures {
  double startMs, startMegabytes, idleCores;
};

Figures LaunchOnce() {
  int ends[2];
  if (pipe(ends) != 0) throw Error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  std::string name = "bench", flag = kLaunchFlag;
  char* arguments[] = {name.data(), flag.data(), nullptr};

  const Stopwatch watch;
  pid_t child;
  const bool spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  std::FILE* report = fdopen(ends[0], "r");
  Figures figures{};
  const bool started = std::fscanf(report, "%lf", &figures.startMegabytes) == 1;
  figures.startMs = watch.Milliseconds();
  const bool ended = started && std::fscanf(report, "%lf", &figures.idleCores) == 1;
  std::fclose(report);
  if (spawned) waitpid(child, nullptr, 0);
  if (!ended) throw Error("the game did not start");
  return figures;
}

}  // namespace

void MeasureLaunch() {
  std::vector<double> starts, startMemory, idles;
  for (int i = 0; i < kLaunches; ++i) {
    const Figures figures = LaunchOnce();
    starts.push_back(figures.startMs);
    startMemory.push_back(figures.startMegabytes);
    idles.push_back(figures.idleCores);
  }
  fmt::print("start_ms={:.0f}\nstart_rss_mb={:.0f}\nidle_cores={:.3f}\n", Percentile(starts, 0.5),
             Percentile(startMemory, 0.5), Percentile(idles, 0.5));
}

int RunLaunchedGame() {
  Window window({.title = "Qarindel", .offscreen = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")});
  World world;
  Service<Mixer>().OpenDevice();
  StartGame({});
  Node& watcher = Node::Create("Watcher");
  watcher.persistent = true;
  watcher.Add<Watcher>();
  return RunApplication(window);
}

}  // namespace Tolvan::Bench
