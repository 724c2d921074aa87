/*
 * Reads the command line, checks that the save folder is not held elsewhere, sets up window, world
 * and sound, and runs the application after StartGame. An exception on the way is logged and
 * becomes a failure exit code.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "core/Prelude.h"
#include "engine/audio/Mixer.h"
#include "engine/input/DesktopControls.h"
#include "engine/platform/Application.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"

using namespace Tolvan;

int main(int argc, char** argv) try {
  // Options that are not given keep these values. The folder must be set before its option is
  // added, since capture_default_str copies the value of that moment into the help text.
  GameSettings settings{.saveFolder = Preferences::DefaultFolder(), .seed = std::random_device()()};
  bool verbose = false;

  CLI::App app("Qarindel: look again, think sideways.", "qarindel");
  app.add_option("--save-dir", settings.saveFolder, "Where progress and settings are kept")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--config-url", settings.app.configUrl, "The configuration server; without one no network is used")
      ->type_name("URL");
  // The command line takes precedence over the environment variable.
  app.add_option("--aes-key", settings.app.aesKey, "The key of enciphered content, 32 characters")
      ->type_name("KEY")
      ->envname("QARINDEL_AES_KEY");
  app.add_flag("--verbose", verbose, "Log everything, not only warnings and errors");
  app.footer(std::string(DesktopControls::Help()));
  // Returns from main on --help or a bad argument, before the folder is probed or a window opens.
  CLI11_PARSE(app, argc, argv);
  Log::SetLevel(verbose ? Log::Level::Debug : Log::Level::Warning);

  // Before any window shows. The store takes the folder for good as the game starts, which settles a close race.
  if (FolderLock probe; probe.Take(settings.saveFolder) == FolderLock::Outcome::HeldElsewhere)
    throw FolderInUse(settings.saveFolder);

  Window window({.title = "Qarindel"});
  // Declared after the window, so it is destroyed before it.
  World world;
  Service<Mixer>().OpenDevice();
  StartGame(settings);
  return RunApplication(window);
} catch (const std::exception& error) {
  Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
