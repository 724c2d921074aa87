#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// The back end that loads and shows ads and reports to AdUtils. What a player has no use for does nothing.
class IADPlayer : public Object {
 public:
  virtual void Init(bool /*showSplash*/) {}
  // Whether a rewarded ad is ready.
  virtual bool LoadRewardAD() = 0;
  virtual void ShowRewardAD(int id) = 0;
  virtual void CheckRewardAD() {}
  virtual void LoadFullScreenAD() {}
  virtual void ShowFullScreenAD() = 0;
  virtual void ShowSplash() {}
  virtual void LoadBanner() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void OnPauseChange(bool /*isPaused*/) {}
};

}  // namespace Tolvan
