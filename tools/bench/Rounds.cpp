#include "bench/Rounds.h"

#include <algorithm>

#include "bench/Measure.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlDevice.h"
#include "playtest/Script.h"
#include "playtest/Walkthrough.h"

namespace Tolvan::Bench {
namespace {

using Playtest::Session;

// After the first round only memory is watched, which a few pictures a second stir just as well.
constexpr int kFramesPerPictureLater = 15;

class Rounds {
 public:
  Rounds(Window& window, bool details) : window_(window), details_(details), session_({.step = [this] { Step(); }}) {}

  void Play(bool first) {
    timing_ = first;
    for (int id : session_.LevelIds()) {
      const size_t firstStep = steps.size(), firstDraw = draws.size();
      levelDrawCalls_ = 0;
      levelTextureBytes_ = 0;
      Open(id);
      Playtest::Walkthrough(id).PlayIn(session_);
      drawCalls = std::max(drawCalls, levelDrawCalls_);
      if (details_ && first)
        fmt::print(stderr,
                   "{} open_ms={:.0f} step_p99_ms={:.2f} draw_p99_ms={:.1f} draw_calls={} texture_mb={:.0f} "
                   "rss_mb={:.0f}\n",
                   id, opens.back(), Percentile(std::vector(steps.begin() + firstStep, steps.end()), 0.99),
                   Percentile(std::vector(draws.begin() + firstDraw, draws.end()), 0.99), levelDrawCalls_,
                   levelTextureBytes_ / 1e6, ResidentMegabytes());
      Playtest::Script(session_).Play("tap BtnClose then wait 2\nif shown BtnCancel: tap BtnCancel then wait 2");
    }
  }

  // Draws are the frames that were drawn in a level after its first, which is its opening. Single precision keeps the
  // bench's own samples from adding much to the memory it measures.
  std::vector<float> opens, steps, draws;
  int drawCalls = 0;

 private:
  // From another level, so that none of this one's pictures is at hand and no page slides in front of it.
  void Open(int id) {
    opened_ = false;
    const auto ids = session_.LevelIds();
    session_.OpenLevel(id == ids[0] ? ids[1] : ids[0]);
    session_.Wait(1);
    opening_.emplace();
    previous_ = session_.LevelRoot();
    session_.OpenLevel(id);
  }

  void Step() {
    const Stopwatch watch;
    World& world = World::Current();
    world.Step();
    if (timing_) steps.push_back(static_cast<float>(watch.Milliseconds()));

    const bool inLevel = Session::LevelRoot() && !Session::Page("UIPopup");
    if (!(timing_ && inLevel) && world.Frame() % kFramesPerPictureLater != 0) return;
    const Stopwatch drawing;
    // Offscreen, showing a frame waits until its GL work is finished.
    const bool drew = Service<Renderer>().Draw();
    const double drawMs = drawing.Milliseconds();
    if (!inLevel) return;
    levelDrawCalls_ = std::max(levelDrawCalls_, Service<Renderer>().DrawCalls());
    levelTextureBytes_ = std::max(levelTextureBytes_, window_.Device().TextureBytes());
    if (!timing_) return;
    if (drew && opened_) draws.push_back(static_cast<float>(drawMs));
    if (opening_ && !previous_) {
      opens.push_back(static_cast<float>(std::exchange(opening_, std::nullopt)->Milliseconds()));
      opened_ = true;
    }
  }

  Window& window_;
  bool details_;
  bool timing_ = false;
  int levelDrawCalls_ = 0;
  size_t levelTextureBytes_ = 0;
  std::optional<Stopwatch> opening_;
  // From the frame after the opening one until the next level is opened.
  bool opened_ = false;
  Ref<Node> previous_;
  Session session_;
};

}  // namespace

void MeasureRounds(bool details) {
  Window window({.offscreen = true});
  Rounds rounds(window, details);
  rounds.Play(true);
  // The samples are let go as they are used, so that the rounds that watch the memory do not count them.
  fmt::print("level_open_p95_ms={:.1f}\n", Percentile(std::exchange(rounds.opens, {}), 0.95));
  fmt::print("step_p99_ms={:.3f}\n", Percentile(std::exchange(rounds.steps, {}), 0.99));
  fmt::print("draw_p99_ms={:.1f}\n", Percentile(std::exchange(rounds.draws, {}), 0.99));
  fmt::print("draw_calls_max={}\n", rounds.drawCalls);
  std::fflush(stdout);

  const double afterFirst = ResidentMegabytes();
  rounds.Play(false);
  rounds.Play(false);
  fmt::print("rss_mb={:.0f}\nrss_growth_mb={:.1f}\n", PeakResidentMegabytes(), ResidentMegabytes() - afterFirst);
}

}  // namespace Tolvan::Bench
