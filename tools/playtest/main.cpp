/*
 * Command line entry to the playtests. The options fill a Request, and Run creates the window
 * before any session and picks one mode: play by hand, a script, random gestures or the stored
 * walkthroughs. Except by hand, each id is a separate run in a Tally, which prints a line per run
 * and turns the totals into the exit code.
 */
#include <CLI/CLI.hpp>

#include "engine/audio/Mixer.h"
#include "engine/base/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "playtest/Checks.h"
#include "playtest/Script.h"
#include "playtest/Storm.h"
#include "playtest/Walkthrough.h"

using namespace Tolvan;
using namespace Tolvan::Playtest;

namespace {

struct Request {
  SessionOptions options;
  std::vector<int> ids;
  std::string script;
  int monkey = 0;
  bool window = false;
};

class Tally {
 public:
  void Run(const std::string& name, const std::function<void()>& body) {
    // A failure comes back as text and is counted, so the remaining ids still get their turn.
    const auto failure = FailureOf(body);
    ++(failure ? failed_ : passed_);
    fmt::print("{} {}\n", name, failure ? "FAILED: " + *failure : "ok");
    // Shows each result at once even when the output goes to a pipe, and keeps it if a later run
    // crashes.
    std::fflush(stdout);
  }
  int Close() const {
    fmt::print("{} passed, {} failed\n", passed_, failed_);
    return failed_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

 private:
  int passed_ = 0;
  int failed_ = 0;
};

// In the level, or from the home page.
void PlayScript(const Request& request, std::optional<int> id) {
  const auto text = ReadFile(request.script);
  if (!text) throw Error("cannot read {}", request.script);
  SessionOptions options = request.options;
  // Keeps the screenshots of several levels apart: level 7 gets the prefix "7-".
  if (id) options.shotPrefix = fmt::format("{}-", *id);
  Session session(options);
  if (id) session.OpenLevel(*id);
  Script(session).Play(*text);
  CheckTextsFit();
}

int PlayByHand(const Request& request, Window& window) {
  Session session(request.options);
  // Only the first id is opened; without one the session stays where it starts.
  if (!request.ids.empty()) session.OpenLevel(request.ids.front());
  Service<Mixer>().OpenDevice();
  return RunApplication(window);
}

int Run(const Request& request) {
  // Nobody looks at what a monkey sees, and a small picture is quick to draw.
  const auto size = request.monkey > 0 ? std::optional(glm::ivec2(kCanvasSize / 5.f)) : std::nullopt;
  Window window({.title = "Qarindel playtest", .offscreen = !request.window, .size = size});
  // Comes before the other modes, so a window wins over a script and over random gestures.
  if (request.window) return PlayByHand(request, window);

  Tally tally;
  // A script takes the place of both walkthroughs and random gestures. Without ids it runs once,
  // otherwise once per id.
  if (!request.script.empty()) {
    if (request.ids.empty()) tally.Run("script", [&] { PlayScript(request, std::nullopt); });
    for (int id : request.ids) tally.Run(std::to_string(id), [&] { PlayScript(request, id); });
    return tally.Close();
  }
  std::vector<int> ids = request.ids.empty() ? Walkthrough::AllIds() : request.ids;
  // The whole game joins in only when no ids were named; with 3 and 5 given, just those two levels
  // are stormed.
  if (request.monkey > 0 && request.ids.empty()) ids.push_back(Storm::kWholeGame);
  for (int id : ids)
    tally.Run(id == Storm::kWholeGame ? "game" : std::to_string(id), [&] {
      // Both objects are built inside the run, so a level without a walkthrough counts as one
      // failed run and does not end the program.
      if (request.monkey > 0)
        Storm(request.options, id).Blow(request.monkey);
      else
        Walkthrough(id).Prove(request.options);
    });
  return tally.Close();
}

}  // namespace

// The try covers the whole body, so an exception outside a tallied run, such as one from creating
// the window, is logged and gives a failing exit code.
int main(int argc, char** argv) try {
  Request request;
  CLI::App app("Plays the real game offscreen, as a player would, on a throw-away save. See docs/playtest.md.");
  app.add_option("ID", request.ids, "The levels to play; all of them by default");
  app.add_option("--shots", request.options.shotFolder, "Write screenshots there")->type_name("DIR");
  app.add_option("--lang", request.options.language, "The language")->check(CLI::IsMember(kLanguages));
  app.add_option("--seed", request.options.game.seed, "The random seed");
  app.add_option("--script", request.script, "Play these moves, in the level or else from the home page")
      ->check(CLI::ExistingFile);
  app.add_option("--monkey", request.monkey, "Send this many random gestures to each level, and to the game (ID 0)")
      ->type_name("N");
  app.add_flag("--window", request.window, "Open the level in a window, to play by hand");
  // Returns from main by itself on a bad option or a request for help, before any window is made.
  CLI11_PARSE(app, argc, argv);
  Log::SetLevel(Log::Level::Warning);
  return Run(request);
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
