#pragma once

#include <string>

namespace Tolvan {

// The service that holds what the app hands down to the game.
struct AppSettings {
  // The configuration server's base address. Without one the game uses no network.
  std::string configUrl;
  // 32 ASCII characters, for enciphered content.
  std::string aesKey;
};

}  // namespace Tolvan
