#pragma once

#include <string>

#include "core/Singleton.h"

namespace Tolvan {

// The one entry for ads, and the pacing of interstitials. Nothing in the game waits for an ad: one that fails or never
// answers only leaves its reward ungranted.
class AdManager : public Singleton<AdManager> {
 public:
  void Init();
  void Init(const std::string& /*adChannel*/) { Init(); }
  // Once a frame.
  void AdUpDate(float delayTime);

  // The callback runs in the frame step after the reward is earned, unless a later request has replaced it.
  void ShowRewardAd(int adId, Callback<> onAdSuccess = {});
  void ShowVideoAdSuccess() { lastRewardTime = GameTime(); }

  // Whether an interstitial is due, by the levels finished in this run and the time since the last ads.
  bool CanPlayFullAd() const;
  // Before Init the callback runs at once. After it, only on a player's report of the close, which the native player
  // never makes.
  void ShowFullAd(Callback<> cb = {});

  // Tracks and shows an interstitial if CanPlayFullAd.
  void ShowFullAdIfDue();
  void ShowBanner();
  void HideBanner();
  void ShowSplash();
  void OnPauseChange(bool isPaused);

  bool AdActive() const { return adActive; }
  void SetAdActive(bool active) { adActive = active; }
  bool IsFinishInit() const { return isFinishInit; }
  // While set, rewards are granted inside the request and no ad is shown.
  bool IsCheat() const { return isCheat; }
  void SetCheat(bool cheat) { isCheat = cheat; }
  // In game time.
  double LastRewardTime() const { return lastRewardTime; }
  double LastFullAdTime() const { return lastFullAdTime; }

 private:
  bool IsReadyFor(const char* request) const;

  bool adActive = true;
  bool isPlayingAd = false;
  bool isFinishInit = false;
  bool isCheat = false;
  double lastRewardTime = 0;
  double lastFullAdTime = 0;
};

// Feeds the ad manager its frame time where no game manager does.
class AdManagerDriver final : public Component {
  void OnFrame() override { AdManager::instance().AdUpDate(kFrameTime); }
};

}  // namespace Tolvan
