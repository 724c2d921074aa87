/*
 * Offers two rewarded ads against locked levels: one raises a saved count that opens all of them,
 * the other opens the level in the request. Both publish an unlock event and then ask the level
 * page to refresh. The reward is given even if the popup has closed during the ad, so the
 * callbacks touch the popup only when `stillOpen` is true.
 */
#include "bridge/analytics/GameTrackEvent.h"
#include "core/flow/LevelData.h"
#include "core/save/DataSaveManager.h"
#include "engine/ui/Label.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/PopupItem.h"

namespace Tolvan {

// One ad opens the locked level that the request carries; three, counted across runs, open them all.
class PopupAdLevelUnlock final : public PopupItem {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    // Stays null if the request carries no level; PlayAd2 then stops before an ad is shown.
    levelData = data.data.As<LevelData>();
  }

  void OnClose() override {
    PopupItem::OnClose();
    GameTrackEvent::TrackEvent(GameTrackEventConfig::unlock_close);
  }

 private:
  static constexpr int kAdsForAll = 3;

  void InitEvent() override {
    Wire("animation1/BtnAd1", {this, &PopupAdLevelUnlock::PlayAd1});
    Wire("animation1/BtnAd2", {this, &PopupAdLevelUnlock::PlayAd2});
    Wire("animation1/BtnClose", {this, &PopupAdLevelUnlock::Close});
    OnRefresh();
    GameTrackEvent::TrackEvent(GameTrackEventConfig::unlock_open);
  }

  void OnRefresh() {
    Require<Label>("animation1/BtnAd1/Sprite2/AdCount")
        .SetText(fmt::format("({}/{})", Saved<PlayerSaveData>().levelAdCount, kAdsForAll));
  }

  void PlayAd1() {
    ShowRewardAd([this](bool stillOpen) {
      // Counted before anything else, so the label and the test see the new value: a saved 2
      // becomes 3, shows as (3/3) and opens all levels.
      const int count = ++Saved<PlayerSaveData>().levelAdCount;
      GameTrackEvent::TrackEvent(GameTrackEventConfig::unlock_all, {{"num", count}});
      if (stillOpen) OnRefresh();
      if (count >= kAdsForAll) {
        Publish(EventId_UnlockAllLevel);
        if (stillOpen) UIManager::instance().PopView();
        Publish(EventId_RefreshLevelSelectPage);
      }
      // Also reached after the first and second ad, so that a partial count survives a restart.
      Publish(EventId_SaveAllData);
    });
  }

  void PlayAd2() {
    if (!levelData) return Log::Error("the unlock popup was opened without a level");
    // The level is captured separately because the popup's own field may not be used once it has
    // closed.
    ShowRewardAd([this, level = levelData](bool stillOpen) {
      Publish(EventId_UnlockOneLevel, level);
      if (stillOpen) Close();
      Publish(EventId_RefreshLevelSelectPage);
      GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::unlock_single, level.Get());
    });
  }

  Ref<LevelData> levelData;
};

REGISTER_COMPONENT(PopupAdLevelUnlock);

}  // namespace Tolvan
