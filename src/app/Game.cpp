/*
 * Puts the random seed, saves, settings and native layer in place, then asks for the Boot scene.
 * The order matters, as the scene's code may use any of them.
 */
#include "app/Game.h"

#include "app/DesktopNativeLayer.h"
#include "engine/platform/AppControl.h"
#include "engine/platform/Preferences.h"

namespace Tolvan {

void StartGame(const GameSettings& settings) {
  Random::Seed(settings.seed);
  if (!settings.saveFolder.empty()) Service<Preferences>().Open(settings.saveFolder);
  Service<AppSettings>() = settings.app;
  Service<DesktopNativeLayer>();

  World& world = World::Current();
  world.LoadScene("Boot", {&world, [](bool loaded) {
                             // A failed load ends the program with a failure code.
                             if (loaded) return;
                             Log::Error("the game cannot start without its assets; ./play builds them");
                             Service<AppControl>().Quit(EXIT_FAILURE);
                           }});
}

}  // namespace Tolvan
