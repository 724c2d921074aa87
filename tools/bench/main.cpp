#include <CLI/CLI.hpp>

#include "bench/Launch.h"
#include "bench/Rounds.h"
#include "core/Prelude.h"

using namespace Tolvan;

int main(int argc, char** argv) try {
  bool launched = false, details = false;
  CLI::App app("Measures the game's speed and memory, and prints name=value lines. It takes a few minutes.");
  app.add_flag("--details", details, "Also print each level's figures, to the standard error");
  app.add_flag(Bench::kLaunchFlag, launched)->group("");
  CLI11_PARSE(app, argc, argv);
  Log::SetLevel(Log::Level::Warning);

  if (launched) return Bench::RunLaunchedGame();
  Bench::MeasureLaunch();
  std::fflush(stdout);
  Bench::MeasureRounds(details);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
