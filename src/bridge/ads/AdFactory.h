#pragma once

#include <memory>

#include "bridge/ads/ISAdplayer.h"

namespace Tolvan {

// Chooses the ad player of this build.
class AdFactory {
 public:
  static std::unique_ptr<IADPlayer> Create() { return std::make_unique<ISAdplayer>(); }
};

}  // namespace Tolvan
