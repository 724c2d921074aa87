/*
 * Keeps the state of rewarded and full-screen ads between the manager's requests and the player's
 * reports. Reports mostly set flags or schedule a reload, and AdUpDate acts on them once a frame:
 * it runs due reloads, polls the player, hands over an earned reward and then prepares the next
 * rewarded ad. A player must be set by an Init before requests reach one.
 */
#include "bridge/ads/AdUtils.h"

#include <algorithm>
#include <utility>

#include "bridge/ads/EmptyAdPlayer.h"

namespace Tolvan {
namespace {

constexpr float kSecondsBetweenChecks = 30;
constexpr int kMostDoublings = 6;

}  // namespace

void AdUtils::Init(std::unique_ptr<IADPlayer> adplayer, bool splashAd, Callback<> onPlayRewardFail,
                   Callback<> fullAdShow, Callback<> adShow, Callback<> adHide) {
  // The callbacks are stored before the player starts, so that a report made during its Init or
  // the first loads finds them.
  onRewardAdFail = std::move(onPlayRewardFail);
  onFullAdShow = std::move(fullAdShow);
  onAdShow = std::move(adShow);
  onAdHide = std::move(adHide);
  m_adPlayer = std::move(adplayer);
  m_adPlayer->Init(splashAd);
  LoadRewardVideoAd();
  LoadFullScreenVideoAd();
}

void AdUtils::Init() {
  m_adPlayer = std::make_unique<EmptyAdPlayer>();
  m_adPlayer->Init(false);
}

bool AdUtils::HasPlayer() const {
  if (!m_adPlayer) Log::Warning("an ad request is skipped: there is no ad player yet");
  return m_adPlayer != nullptr;
}

void AdUtils::ShowRewardAd(int adId, Callback<> onAdSuccess) {
  OnAdSuccess = std::move(onAdSuccess);
  Log::Debug("Adutils ShowRewardAd");
  if (HasPlayer() && rewardAd.loaded)
    m_adPlayer->ShowRewardAD(adId);
  else
    OnRewardShowFail();
}

void AdUtils::ShowFullAd(Callback<> fullAdHide) {
  // A request without a callback leaves an earlier one waiting for the next close.
  if (fullAdHide) onFullAdHide = std::move(fullAdHide);
  // Goes by a pending reload, not by fullAd.loaded, so a player that does not report its loads can
  // still show ads.
  if (HasPlayer() && !LoadFullAdError()) m_adPlayer->ShowFullScreenAD();
}

void AdUtils::LoadBannerAd() {
  if (HasPlayer()) m_adPlayer->LoadBanner();
}

void AdUtils::ShowBanner() {
  // Without a player the flag is not touched, so a later request can still show the banner.
  if (HasPlayer() && !std::exchange(bannerShowed, true)) m_adPlayer->ShowBanner();
}

void AdUtils::HideBanner() {
  // The flag is set only when there is a player, so none needs checking here.
  if (std::exchange(bannerShowed, false)) m_adPlayer->HideBanner();
}

void AdUtils::LoadRewardVideoAd() { rewardAd.loaded = HasPlayer() && m_adPlayer->LoadRewardAD(); }

void AdUtils::LoadFullScreenVideoAd() {
  fullAd.loaded = false;
  if (HasPlayer()) m_adPlayer->LoadFullScreenAD();
}

void AdUtils::AdUpDate(float delayTime) {
  if (!m_adPlayer) return;
  if (rewardAd.Advance(delayTime)) LoadRewardVideoAd();
  if (fullAd.Advance(delayTime)) LoadFullScreenVideoAd();
  checkRewardAdTimer.Advance(delayTime);
  if (checkRewardAdTimer.HasPassed(kSecondsBetweenChecks)) {
    checkRewardAdTimer.Reset();
    m_adPlayer->CheckRewardAD();
  }
  // Cleared before the callback runs, since it may ask for the next ad.
  if (std::exchange(reward, false)) std::exchange(OnAdSuccess, {})();
  // ReloadRewardAD marks the ad as used and schedules a load without delay. The direct load then
  // makes the next ad available in this same frame if the player has one ready.
  if (std::exchange(closed, false)) {
    ReloadRewardAD();
    LoadRewardVideoAd();
  }
}

void AdUtils::OnFullAdShow() {
  onFullAdShow();
  onAdShow();
}

void AdUtils::Rewarded() {
  reward = true;
  // A reward counts as a close too, so the next ad is loaded even if the player reports nothing
  // but the reward.
  RewardClosed();
  onAdHide();
}

void AdUtils::RewardClosed() {
  closed = true;
  onAdHide();
}

void AdUtils::OnFulladClose() {
  onAdHide();
  std::exchange(onFullAdHide, {})();
}

void AdUtils::Loading::Succeed() {
  loaded = true;
  retryAttempt = 0;
}

void AdUtils::Loading::Fail() {
  // The first failure waits 1 << 1 = 2 seconds, the third 8, and from the sixth on 1 << 6 = 64.
  retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
  ReloadAfter(static_cast<float>(1 << retryAttempt));
}

void AdUtils::Loading::ReloadAfter(float seconds) {
  // The timer is left alone: if a reload is still pending, the time already counted toward it
  // counts toward the new wait.
  loaded = false;
  reloadScheduled = true;
  retryTime = seconds;
}

bool AdUtils::Loading::Advance(float seconds) {
  if (!reloadScheduled) return false;
  retryTimer.Advance(seconds);
  if (!retryTimer.HasPassed(retryTime)) return false;
  reloadScheduled = false;
  retryTimer.Reset();
  return true;
}

}  // namespace Tolvan
