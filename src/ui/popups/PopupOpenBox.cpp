/*
 * Pays a random number of coins for a watched ad and plays the box's opening. If the popup is
 * still there when the reward comes, OpenBox, PlayCoinAni and OnAniFinish follow one another on
 * timers with the screen blocked; if not, the coins are booked at once.
 */
#include "bridge/analytics/GameTrackEvent.h"
#include "core/audio/AudioConfig.h"
#include "core/save/DataSaveManager.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/PopupItem.h"

namespace Tolvan {

// Opens a bonus box for an ad.
class PopupOpenBox final : public PopupItem {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    Publish(EventId_TopRightSortUp, UITopBar::TopRightUpSource::OpenBox);
  }

  void OnClose() override {
    PopupItem::OnClose();
    Publish(EventId_TopRightSortDown);
  }

 private:
  static constexpr int kFewestCoins = 120, kMostCoins = 200;
  static constexpr int kVibrationMilliseconds = 200;

  // Picks the event by the page under the popup. Without a top bar, or on any other page, nothing
  // is tracked.
  static void TrackByPage(const char* onPackList, const char* onLevelGrid) {
    const UITopBar* bar = UITopBar::Instance();
    if (bar && bar->pageState == UITopBar::PageState::PackSelect) GameTrackEvent::TrackEvent(onPackList);
    if (bar && bar->pageState == UITopBar::PageState::LevelSelect) GameTrackEvent::TrackEvent(onLevelGrid);
  }

  void InitEvent() override {
    boxSkeleton = Require<SkeletonView>("animation1/SkeletonViewOpenBox");
    // Hidden until OpenBox puts it in the place of the still image.
    boxSkeleton->GetNode().SetActive(false);
    Wire("animation1/BtnAd", {this, &PopupOpenBox::OnPlayAd});
    Wire("animation1/BtnClose", {this, &PopupOpenBox::OnSkip});
  }

  void OnSkip() {
    TrackByPage(GameTrackEventConfig::theme_bonus_skip, GameTrackEventConfig::select_bonus_skip);
    Close();
  }

  void OnPlayAd() {
    // `this` may be gone when the reward comes, so it is used only if stillOpen is true; the rest
    // needs nothing but events and a static method.
    ShowRewardAd([this](bool stillOpen) {
      const int coins = Random::Int(kFewestCoins, kMostCoins + 1);
      if (stillOpen) OpenBox(coins);
      Publish(EventId_ShowCoinsChange, coins);
      // An open popup books the coins in PlayCoinAni, two seconds later. With 150 coins drawn,
      // booking them here in both cases would pay 300.
      if (!stillOpen) Publish(EventId_CoinsChange, coins);
      Publish(EventId_BoxChange, -1);
      TrackByPage(GameTrackEventConfig::theme_bonus_collect, GameTrackEventConfig::select_bonus_collect);
    });
  }

  void OpenBox(int coins) {
    // Kept in a field because PlayCoinAni runs from a timer and takes no arguments.
    rewardCoinCount = coins;
    // Stays blocked for 4.5 s, 2 until the coins fly and 2.5 until OnAniFinish unblocks it. The
    // buttons are merely faded, not switched off, so the block is what keeps them from being
    // tapped.
    Publish(EventId_ScreenBlock);
    Publish(EventId_TopRightSortUp, UITopBar::TopRightUpSource::OpenBox);
    Require("animation1/ImageBox").SetActive(false);
    boxSkeleton->GetNode().SetActive(true);
    boxSkeleton->Play("animation");
    CallLater(&PopupOpenBox::PlayCoinAni, 2);
    for (const char* path : {"animation1/ImageText", "animation1/BtnAd", "animation1/BtnClose"})
      Tweens::Fade(Require(path), 0, 0.3f);
    if (Saved<PlayerSaveData>().openVibrate) Publish(EventId_Vibrate, kVibrationMilliseconds);
    Publish(EventId_PlayAudio, AudioConfig::OpenBox);
    Publish(EventId_PlayAudio, AudioConfig::Coins);
  }

  void PlayCoinAni() {
    Require("animation1/CoinAni").SetActive(true);
    boxSkeleton->Play("animation2", true);
    Publish(EventId_CoinsChange, rewardCoinCount);
    CallLater(&PopupOpenBox::OnAniFinish, 2.5f);
  }

  void OnAniFinish() {
    Publish(EventId_ScreenUnblock);
    Publish(EventId_TopLeftSortDown);
    Close();
  }

  Ref<SkeletonView> boxSkeleton;
  int rewardCoinCount = 0;
};

REGISTER_COMPONENT(PopupOpenBox);

}  // namespace Tolvan
