/*
 * Decides when interstitials may show and passes ad requests on to AdUtils, which talks to the
 * player. Init hands AdUtils the player and the callbacks that keep isPlayingAd; until then
 * rewarded ads, interstitials and the banner are skipped with a warning. Two time stamps, one for
 * the last earned reward and one for the last interstitial request, feed the pacing in
 * CanPlayFullAd.
 */
#include "bridge/ads/AdManager.h"

#include "bridge/ads/AdFactory.h"
#include "bridge/ads/AdUtils.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/config/QRVConfig.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"

namespace Tolvan {
namespace {

// Half a frame makes up for the rounding of game time.
bool HavePassed(int seconds, double since) { return GameTime() - since + kFrameTime / 2 >= seconds; }

}  // namespace

void AdManager::Init() {
  // A second Init would create another player and replace the one in use.
  if (isFinishInit) return;
  const Callback<> playing{this, [this] { isPlayingAd = true; }};
  const Callback<> ended{this, [this] { isPlayingAd = false; }};
  AdUtils::instance().Init(AdFactory::Create(), false, ended, playing, playing, ended);
  isFinishInit = true;
}

void AdManager::AdUpDate(float delayTime) { AdUtils::instance().AdUpDate(delayTime); }

bool AdManager::IsReadyFor(const char* request) const {
  if (!isFinishInit) Log::Warning("{} is skipped: ads are not set up yet", request);
  return isFinishInit;
}

void AdManager::ShowRewardAd(int adId, Callback<> onAdSuccess) {
  // Checked ahead of the cheat, so before Init a request is dropped with its callback even while
  // cheating.
  if (!IsReadyFor("a rewarded ad")) return;
  // The manager owns the chain, so a watched ad counts for the pacing even if whoever asked for it is gone.
  const Callback<> chain{this, [this, onAdSuccess] {
                           Guarded(onAdSuccess);
                           ShowVideoAdSuccess();
                         }};
  if (isCheat)
    chain();
  else
    AdUtils::instance().ShowRewardAd(adId, chain);
}

bool AdManager::CanPlayFullAd() const {
  const LevelController* levels = GameManager::Levels();
  if (!levels) return false;
  const QRVConfigData& config = QRVConfig::data();
  // Despite its name, a nonzero isFirstPlay selects the allowance of a returning player.
  const bool playedBefore = Saved<PlayerSaveData>().isFirstPlay != 0;
  // In 64 bits, since the server may send any int.
  const int64_t protect = playedBefore ? config.interad_protect : config.interad_newuser_protect;
  const int64_t beyond = levels->CurrentPlayLevelCount - protect;
  // With 5 protected levels and an interval of 3, an interstitial fits at level counts 5, 8, 11
  // and so on. An interval of 0 leaves only 5, and testing for it first keeps the remainder from
  // dividing by zero.
  const bool atLevel = beyond == 0 || (beyond > 0 && config.interad_perlv != 0 && beyond % config.interad_perlv == 0);
  // Both stamps start at 0, so early in a run the waits count from game time 0.
  return atLevel && HavePassed(config.rewardad_protect, lastRewardTime) &&
         HavePassed(config.interad_cd, lastFullAdTime);
}

void AdManager::ShowFullAd(Callback<> cb) {
  if (!IsReadyFor("an interstitial")) return cb();
  // Stamped at the request, not at the showing, so an interstitial that fails also starts the wait
  // for the next one.
  lastFullAdTime = GameTime();
  Log::Debug("播放插屏...");
  AdUtils::instance().ShowFullAd(std::move(cb));
}

void AdManager::ShowFullAdIfDue() {
  if (!CanPlayFullAd()) return;
  GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_inter_trigger);
  ShowFullAd();
}

void AdManager::ShowBanner() {
  if (IsReadyFor("the banner")) AdUtils::instance().ShowBanner();
}

void AdManager::HideBanner() { AdUtils::instance().HideBanner(); }

void AdManager::ShowSplash() { AdUtils::instance().ShowSplash(); }

void AdManager::OnPauseChange(bool isPaused) { AdUtils::instance().OnPauseChange(isPaused); }

}  // namespace Tolvan
