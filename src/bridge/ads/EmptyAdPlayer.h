#pragma once

#include "bridge/ads/AdUtils.h"

namespace Tolvan {

// For builds without a native layer: shows nothing and grants at once.
class EmptyAdPlayer final : public IADPlayer {
 public:
  bool LoadRewardAD() override { return true; }
  void ShowRewardAD(int) override { AdUtils::instance().Rewarded(); }
  void ShowFullScreenAD() override { AdUtils::instance().OnFulladClose(); }
};

}  // namespace Tolvan
