#pragma once

#include <cstdint>
#include <filesystem>

#include "bridge/AppSettings.h"

namespace Tolvan {

struct GameSettings {
  // Empty keeps the saves in memory only.
  std::filesystem::path saveFolder;
  uint64_t seed = 0;
  AppSettings app;
};

// Sets the current world up as the desktop game and asks for the first scene. The frames that follow do the rest.
void StartGame(const GameSettings& settings);

}  // namespace Tolvan
