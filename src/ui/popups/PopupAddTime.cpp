/*
 * Trades ads for seconds on the level's countdown, which the base class holds while the popup is
 * open. The request says whether the time has run out; if so, leaving without an ad restarts the
 * level, otherwise play goes on.
 */
#include "bridge/ads/AdManager.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "core/flow/GameManager.h"
#include "ui/popups/PausingPopup.h"

namespace Tolvan {

// More time for an ad. After a run-out, every way out without it starts the level again.
class PopupAddTime final : public PausingPopup {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    // A request without a value counts as time still left.
    isTimeRunout = data.data.ValueOr(false);
  }

  void OnClose() override {
    // The base call sets the countdown going again; without it the level would stay paused.
    PausingPopup::OnClose();
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_time_close);
  }

  void OnBackgroundTap() override { CloseNoAd(); }

 private:
  static constexpr int kRewardAdSeconds = 180;
  static constexpr int kFullAdSeconds = 60;

  void InitEvent() override {
    level = GameManager::CurrentLevel();
    Wire("BtnAd", {this, &PopupAddTime::OnAd});
    Wire("BtnFullAd", {this, &PopupAddTime::OnFullAd});
    Wire("BtnClose1", {this, &PopupAddTime::CloseNormal});
    Wire("BtnClose2", {this, &PopupAddTime::CloseNoAd});
    // The interstitial is offered until the level's flag is set; from then on BtnClose2 is shown
    // in place of BtnFullAd. Without a level the offer stays.
    const bool fullAdUsed = level && level->isPlayFullAdForTimeCount;
    Require("BtnClose2").SetActive(fullAdUsed);
    Require("BtnFullAd").SetActive(!fullAdUsed);
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_time_open);
  }

  void OnAd() {
    ShowRewardAd([this, level = level](bool stillOpen) {
      // The seconds go to whatever level is being played, so they are dropped if it is no longer
      // the one the ad was started for. With 120 of 120 seconds spent, adding 180 leaves 180.
      if (level == GameManager::CurrentLevel()) Publish(EventId_TimeAdd, kRewardAdSeconds);
      if (stillOpen) Close();
      GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_time_add3, level.Get());
    });
  }

  // The time is granted whether or not an interstitial shows.
  void OnFullAd() {
    AdManager::instance().ShowFullAd();
    Publish(EventId_TimeAdd, kFullAdSeconds);
    if (level) level->isPlayFullAdForTimeCount = true;
    Close();
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_time_add1);
  }

  void CloseNormal() { isTimeRunout ? CloseNoAd() : Close(); }

  void CloseNoAd() {
    Close();
    // With time left, closing is enough and the level continues where it was.
    if (isTimeRunout) Publish(EventId_RefreshCurrentGame);
  }

  Ref<LevelData> level;
  bool isTimeRunout = false;
};

REGISTER_COMPONENT(PopupAddTime);

}  // namespace Tolvan
