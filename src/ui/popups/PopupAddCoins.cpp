/*
 * Pays coins for a rewarded ad through the top bar, then sends the player on according to
 * `source`: back to the failure popup, out of the shop, or simply back to the page below. Watching
 * and cancelling both end in OnCloseAfterAD.
 */
#include "ui/popups/PopupAddCoins.h"

#include "bridge/analytics/GameTrackEvent.h"
#include "ui/framework/AButton.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/UIPopupPage.h"

namespace Tolvan {
namespace {

constexpr int kReward = 100;

// Without a source nothing is tracked; LevelFail and PlayGame share the level event.
void TrackBy(std::optional<PopupAddCoins::Source> source, const char* inShop, const char* inLevel) {
  if (source == PopupAddCoins::Source::ShopClose)
    GameTrackEvent::TrackEvent(inShop);
  else if (source)
    GameTrackEvent::TrackLevelEvent(inLevel);
}

}  // namespace

REGISTER_COMPONENT(PopupAddCoins);

void PopupAddCoins::InitView(const PopupData& data) {
  PopupItem::InitView(data);
  if (const auto* from = data.data.As<Source>()) source = *from;
  PopIn(Wire("BtnAd", {this, &PopupAddCoins::OnWatchAd}), 0.24f);
  PopIn(Wire("BtnClose", {this, &PopupAddCoins::OnCancel}), 0.36f);
}

void PopupAddCoins::OnWatchAd() {
  // Source and coin image are captured apart from the popup, because the reward is paid even when
  // it has closed. The bar checks the image before flying coins from it.
  ShowRewardAd([this, source = source, coinObj = Ref<Node>(Require("CoinImage"))](bool stillOpen) {
    Publish(EventId_PlayTopBarCoinAni, UITopBar::CoinAniData{coinObj, kReward});
    // Longer than the bar's one-second relay, so the coins have been settled before the popup
    // leaves.
    if (stillOpen) CallLater(&PopupAddCoins::OnCloseAfterAD, 1.5f);
    TrackBy(source, GameTrackEventConfig::shop_addcoin_get, GameTrackEventConfig::level_nocoin_get);
  });
}

void PopupAddCoins::OnCancel() {
  TrackBy(source, GameTrackEventConfig::shop_addcoin_skip, GameTrackEventConfig::level_nocoin_skip);
  OnCloseAfterAD();
}

void PopupAddCoins::OnCloseAfterAD() {
  // The close button may be tapped while the timer after an ad is running. Without this test the
  // second call would step back once more.
  if (page->IsLeaving()) return;
  if (source == Source::LevelFail) return OpenPopup(PopupRequest("PopupLevelFail", "Level Failed!"));
  // One more step back than the host takes: out of the shop.
  if (source == Source::ShopClose) Publish(EventId_TopBarReturn);
  Close();
}

void PopupAddCoins::OnClose() {
  PopupItem::OnClose();
  TrackBy(source, GameTrackEventConfig::shop_addcoin_close, GameTrackEventConfig::level_nocoin_close);
}

}  // namespace Tolvan
