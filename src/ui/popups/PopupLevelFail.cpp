/*
 * Offers three ways out of a lost level. InitView raises the top bar's parts and asks the level
 * manager whether there is a next level to go to, which decides both the label and the effect of
 * the skip button. The two purchases check the coins, lock the buttons and reload the level behind
 * the popup. Skipping closes at once and moves on half a second later.
 */
#include "bridge/ads/AdManager.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "core/localisation/LabelLocalize.h"
#include "core/save/DataSaveManager.h"
#include "ui/framework/AButton.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/LevelText.h"
#include "ui/popups/PopupAddCoins.h"
#include "ui/popups/UIPopupPage.h"

namespace Tolvan {

// After a lost level: buy a tip, buy a retry, or move on.
class PopupLevelFail final : public PopupItem {
 public:
  void InitView(const PopupData& data) override {
    PopupItem::InitView(data);
    btnTips = Wire("BtnTips", {this, &PopupLevelFail::OnShowTips});
    btnSkip = Wire("BtnSkip", {this, &PopupLevelFail::OnSkip});
    btnRetry = Wire("BtnRetry", {this, &PopupLevelFail::OnRetry});
    // A background tap runs PopupItem::Close directly, so the override below would not lower the
    // top bar again.
    page->canCloseByBg = false;
    // Without levels the call is skipped and both flags keep their false, so the button reads
    // "Back" and leads back.
    canGoNext = GameManager::Levels() && GameManager::Levels()->CanGoNextLevel(nextPackLocked);

    Publish(EventId_TopRightSortUp, UITopBar::TopRightUpSource::LevelFailed);
    Publish(EventId_SetTopBarReturnState, UITopBar::PageState::LevelFail);
    Require<Label>("DesLabel").SetText(LabelLocalize::Translate(LevelText(&Game_LevelCfg::failDes)));
    Require<Label>("BtnSkip/Sprite2/SkipLabel").SetText(LabelLocalize::Translate(canGoNext ? "Skip" : "Back"));
    Publish(EventId_HpShowUp);
    Publish(EventId_TopLeftSortUp);
    PopIn(*btnTips, 0.12f);
    PopIn(*btnSkip, 0.24f);
    PopIn(*btnRetry, 0.36f);
  }

  void Close() override {
    // Runs through the host into OnClose below, so EventId_HpShowDown goes out before the two
    // events that follow here.
    PopupItem::Close();
    Publish(EventId_TopRightSortDown);
    Publish(EventId_TopLeftSortDown);
  }

  void OnClose() override {
    Publish(EventId_HpShowDown);
    PopupItem::OnClose();
  }

  void OnBack() override {
    LevelData* level = GameManager::CurrentLevel();
    // Only a level still in UnPlay is skipped on the way back; in any other state it is left as it
    // is.
    if (level && level->levelState == LevelState::UnPlay) Publish(EventId_SkipLevel, level);
  }

 private:
  static constexpr int kTipPrice = 100;
  static constexpr int kRetryPrice = 2;
  // The popup stays this long after a purchase, while the level is loaded again behind it.
  static constexpr float kLingerTime = 2;

  void OnShowTips() {
    Publish(EventId_TopLeftSortDown);
    // The price itself is enough: 100 coins buy the tip, 99 lead to the coin offer and leave the
    // buttons usable for another try.
    if (Saved<PlayerSaveData>().coin < kTipPrice) {
      GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_fail_tips_nocoin);
      return Publish(EventId_CoinNotEnough, PopupAddCoins::Source::LevelFail);
    }
    // Locked before the coins go, as the popup lingers and a second tap would charge again.
    LockButtons();
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_fail_tips);
    Publish(EventId_RefreshCurrentGame, true);
    Publish(EventId_CoinsChange, -kTipPrice);
    // Goes through the game's timer, so the tip still comes if the popup is taken down within the
    // two seconds.
    FollowUp(kLingerTime, [] { Publish(EventId_ShowTips); });
  }

  void OnRetry() {
    if (Saved<PlayerSaveData>().coin < kRetryPrice) {
      GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_fail_retry_nocoin);
      GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_nocoin_open);
      return Publish(EventId_CoinNotEnough, PopupAddCoins::Source::LevelFail);
    }
    LockButtons();
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_close);
    Publish(EventId_LevelHpChange, LevelData::kFullHp);
    Publish(EventId_RefreshCurrentGame, true);
    Publish(EventId_CoinsChange, -kRetryPrice);
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_fail_retry);
    // The level has been told to reload by now, so the popup closes over a fresh one. Until then
    // the lock keeps the skip button from closing it early.
    CallLater(&PopupLevelFail::Close, kLingerTime);
    AdManager::instance().ShowFullAdIfDue();
  }

  void OnSkip() {
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_close);
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_fail_skip);
    AdManager::instance().ShowFullAdIfDue();
    Close();
    // Close has the host destroy this popup, so the step takes copies of both flags and calls a
    // static method instead of holding `this`.
    FollowUp(0.5f, [goOn = canGoNext, locked = nextPackLocked] { DelayNext(goOn, locked); });
  }

  static void DelayNext(bool canGoNext, bool nextPackLocked) {
    LevelData* level = GameManager::CurrentLevel();
    if (canGoNext) {
      Publish(EventId_SkipLevel, level);
      return Publish(EventId_StartNextLevel);
    }
    // The two events do not exclude each other: an UnComplete level before a locked pack sends
    // both, and then the page is popped.
    if (level && (level->levelState == LevelState::UnComplete || level->levelState == LevelState::Complete))
      GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_fail_backselect);
    if (nextPackLocked) GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_fail_backtheme);
    UIManager::instance().PopView();
  }

  void LockButtons() { btnTips->interactable = btnSkip->interactable = btnRetry->interactable = false; }

  Ref<AButton> btnTips, btnSkip, btnRetry;
  bool canGoNext = false;
  bool nextPackLocked = false;
};

REGISTER_COMPONENT(PopupLevelFail);

}  // namespace Tolvan
