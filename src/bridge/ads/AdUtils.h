#pragma once

#include <memory>

#include "bridge/ads/IADPlayer.h"
#include "core/timers/FrameClock.h"

namespace Tolvan {

// The ad state between AdManager and the ad player: what is loaded, when to load again, and the reward that waits.
class AdUtils {
 public:
  static AdUtils& instance() { return Service<AdUtils>(); }

  // --- For the manager. Before an Init there is no player, and what would reach one is logged and skipped.

  void Init(std::unique_ptr<IADPlayer> adplayer, bool splashAd, Callback<> onPlayRewardFail, Callback<> fullAdShow,
            Callback<> adShow, Callback<> adHide);
  // With a player that shows nothing.
  void Init();
  // Replaces the callback of any earlier request.
  void ShowRewardAd(int adId, Callback<> onAdSuccess);
  void ShowFullAd(Callback<> fullAdHide = {});
  void LoadBannerAd();
  void ShowBanner();
  void HideBanner();
  void ShowSplash() {}
  void OnPauseChange(bool /*isPaused*/) {}
  void LoadRewardVideoAd();
  void LoadFullScreenVideoAd();
  // Once a frame. An earned reward is handed over here, never inside the player's report.
  void AdUpDate(float delayTime);

  bool RewardVideoAdLoaded() const { return rewardAd.loaded; }
  bool LoadRewardAdError() const { return rewardAd.reloadScheduled; }
  bool FullScreenVideoAdLoaded() const { return fullAd.loaded; }
  bool LoadFullAdError() const { return fullAd.reloadScheduled; }

  // --- What a player may report.

  void LoadRewardVideoAdScc() { rewardAd.Succeed(); }
  void OnLoadRewardAdError() { rewardAd.Fail(); }
  void ReloadRewardAD() { rewardAd.ReloadAfter(0); }
  void LoadFullScreenAdScc() { fullAd.Succeed(); }
  void OnLoadFullAdError() { fullAd.Fail(); }
  void OnRewardShowFail() { onRewardAdFail(); }
  void OnRewardAdShow() { onAdShow(); }
  void OnFullAdShow();
  void Rewarded();
  void RewardClosed();
  void OnADClose() { onAdHide(); }
  void OnFulladClose();

 private:
  // One kind of ad. After failures in a row it is loaded again in 2, 4, ... and at most 64 seconds.
  struct Loading {
    void Succeed();
    void Fail();
    void ReloadAfter(float seconds);
    // True once the scheduled reload is due.
    bool Advance(float seconds);

    bool loaded = false;
    bool reloadScheduled = false;
    int retryAttempt = 0;
    float retryTime = 0;
    FrameClock retryTimer;
  };

  bool HasPlayer() const;

  std::unique_ptr<IADPlayer> m_adPlayer;
  Callback<> OnAdSuccess, onRewardAdFail, onFullAdShow, onAdShow, onAdHide, onFullAdHide;
  Loading rewardAd, fullAd;
  FrameClock checkRewardAdTimer;
  bool reward = false;
  bool closed = false;
  bool bannerShowed = false;
};

}  // namespace Tolvan
