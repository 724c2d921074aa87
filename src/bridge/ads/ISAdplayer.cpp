/*
 * Forwards ad, vibration and purchase requests to PelrinSDK and turns the native layer's
 * notifications into rewards, analytics events and coins. Init must run before any answer can
 * arrive, since it subscribes to the notifications. A purchase is checked, then either announced
 * to the shop or kept in unannounced until CreditUnannounced can look up its worth.
 */
#include "bridge/ads/ISAdplayer.h"

#include <utility>

#include "bridge/ads/AdUtils.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/native/PelrinSDK.h"
#include "bridge/native/PelrinSDKCallBack.h"
#include "core/config/ConfigData.h"
#include "core/config/GlobalConfig.h"
#include "core/events/PubSubManager.h"
#include "core/save/Coins.h"

namespace Tolvan {

void ISAdplayer::Init(bool) {
  PelrinSDK::instance().Init();
  InitEvent();
}

void ISAdplayer::InitEvent() {
  auto& native = PelrinSDKCallBack::notifications();
  native.OnRewardVideFinish.Add(this, &ISAdplayer::OnRewardVideoFinish);
  native.OnRewardVideoShowFail.Add(this, &ISAdplayer::OnRewardVideoShowFail);
  native.OnInterstitialShow.Add(this, &ISAdplayer::OnInterstitialShow);
  native.OnInterstitialClose.Add(this, &ISAdplayer::OnInterstitialClose);
  native.OnPurchaseSuccess.Add(this, &ISAdplayer::OnPurchaseSuccess);
  Subscribe(EventId_Vibrate, this, &ISAdplayer::Vibrate);
  // Tries again in every Calls phase, because the shop table may become available only after the
  // purchase has arrived.
  World::Current().On(Phase::Calls, {this, &ISAdplayer::CreditUnannounced});
}

void ISAdplayer::ShowRewardAD(int) { PelrinSDK::instance().ShowReward(); }

// Reports neither success nor failure, so with this player AdUtils schedules no reload that would
// hold interstitials back.
void ISAdplayer::LoadFullScreenAD() { Log::Debug("加载插屏."); }

void ISAdplayer::ShowFullScreenAD() { PelrinSDK::instance().ShowInterstitial(); }

void ISAdplayer::ShowSplash() { PelrinSDK::instance().ShowSplash(); }

void ISAdplayer::ShowBanner() { PelrinSDK::instance().ShowBanner(); }

void ISAdplayer::HideBanner() { PelrinSDK::instance().HideBanner(); }

void ISAdplayer::Vibrate(int milliseconds) { PelrinSDK::instance().Vibrate(milliseconds); }

void ISAdplayer::OnRewardVideoFinish() { AdUtils::instance().Rewarded(); }

// AdUtils is not told, so its rewarded ad stays marked as loaded and the next request goes to the
// native layer again.
void ISAdplayer::OnRewardVideoShowFail(const std::string& reason) { Log::Info("OnRewardVideoShowFail=>{}", reason); }

void ISAdplayer::OnInterstitialShow() { GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_inter_play); }

void ISAdplayer::OnInterstitialClose() { GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_inter_close); }

void ISAdplayer::Purchase(const std::string& productId) {
  Log::Debug("Purchase=>{}", productId);
  PelrinSDK::instance().Purchase(productId);
}

void ISAdplayer::OnPurchaseSuccess(const std::string& text) {
  const auto purchase = PelrinSDK::PurchaseJson::Parse(text);
  if (!purchase) return Log::Error("the store's purchase cannot be read: nothing is credited");
  Log::Debug("OnPurchaseSuccess=>{}", purchase->productId);
  // The product is looked up both ways: its shop id must lead back to the same product id before
  // anything is credited.
  const int shopId = GlobalConfig::GetShopID(purchase->productId);
  // GetShopID answers with the largest pack for a product that it does not know.
  if (GlobalConfig::GetPurchaseID(shopId) != purchase->productId)
    return Log::Error("the product \"{}\" is unknown: nothing is credited", purchase->productId);

  if (PubSubManager::instance().HasSubscriber(EventId_Purchease_Coin_Success))
    Publish(EventId_Purchease_Coin_Success, shopId);
  else
    unannounced.push_back(shopId);
  // With the shop table at hand, the coins are credited now rather than in the next Calls phase.
  // After an announced purchase this does nothing unless older ids still wait.
  CreditUnannounced();
  GameTrackEvent::TrackEvent(GameTrackEventConfig::shop_buy_item, {{"item", std::to_string(shopId)}});
  Publish(EventId_SaveAllData);
}

void ISAdplayer::CreditUnannounced() {
  // Without the table the ids stay in the list for a later try.
  if (unannounced.empty() || !ConfigData::game_shop()) return;
  // The list is emptied before any coins are added, so no entry is credited twice. An id without a
  // row in the table is dropped and credits nothing.
  for (const int shopId : std::exchange(unannounced, {}))
    if (const auto* row = ConfigData::FindRow<Game_ShopCfg>(shopId)) AddCoins(row->reward);
  // Written directly, since the top bar may not be there yet either; if it is, this makes it show the new balance.
  Publish(EventId_CoinsChange, 0);
  // Saved here as well, since a credit made in the Calls phase is not followed by the save in
  // OnPurchaseSuccess.
  Publish(EventId_SaveAllData);
}

}  // namespace Tolvan
