/*
 * Fills a shop cell from its config row, starts the purchase on a tap, and turns the news of a
 * sale into coins. InitView keeps the pack and draws the cell once the atlas request has ended,
 * either way. The result of a purchase comes back as an event carrying a shop id, so each cell
 * compares that id with its own. The matching cell then blocks the screen, starts the coin
 * animation and leaves the rest to two delayed calls.
 */
#include "ui/items/ShopItem.h"

#include "bridge/ads/ISAdplayer.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "core/assets/AdrResManager.h"
#include "core/config/ConfigData.h"
#include "core/config/GlobalConfig.h"
#include "core/localisation/LabelLocalize.h"
#include "ui/framework/AButton.h"
#include "ui/items/CoinAniItem.h"

namespace Tolvan {
namespace {

constexpr char shopAtlasPath[] = "Assets/Adr/Atlas/ShopPage.spriteatlasv2";
constexpr float kCoinsArriveSeconds = 0.8f, kBlockSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ShopItem);

const Game_ShopCfg* ShopData::GetCfg() const { return ConfigData::FindRow<Game_ShopCfg>(id); }

std::string ShopItem::PriceText(int cents) {
  if (cents % 100 == 0) return fmt::format("${}", cents / 100);
  // 450 leaves 50, a multiple of 10, and shows as "$4.5"; 405 goes on to the last line, whose
  // two-digit padding keeps it at "$4.05".
  if (cents % 10 == 0) return fmt::format("${}.{}", cents / 100, cents % 100 / 10);
  return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

void ShopItem::OnCreate() {
  for (const char* path : {"", "animation1/BtnPurchase"}) Require<AButton>(path).onClick.Add(this, &ShopItem::OnBuy);
  Subscribe(EventId_Purchease_Coin_Success, &ShopItem::OnBuyCoinSuccess);
}

void ShopItem::InitView(ShopData pack) {
  data = std::move(pack);
  // The price must show even if the pictures do not load.
  AdrResManager::LoadAssetAsync(shopAtlasPath, {this, &ShopItem::ShowRow}, {this, &ShopItem::ShowRow});
}

void ShopItem::ShowRow() {
  const Game_ShopCfg* row = data.GetCfg();
  if (!row) return;
  Require<Label>("animation1/BtnPurchase/Sprite2/moneyLabel").SetText(PriceText(row->price));
  Require<Label>("animation1/rewardLabel").SetText(row->des);
  Require<Label>("animation1/titleLabel").SetText(LabelLocalize::Translate(row->title));
}

std::string ShopItem::GetPurchaseId() const { return GlobalConfig::GetPurchaseID(data.id); }

void ShopItem::OnBuy() {
  GameTrackEvent::TrackEvent(GameTrackEventConfig::shop_btn_item, {{"item", std::to_string(data.id)}});
  ISAdplayer::Purchase(GetPurchaseId());
}

void ShopItem::OnBuyCoinSuccess(int shopId) {
  // The ids are compared first, so a sale of another pack costs this cell no lookup.
  const Game_ShopCfg* row = shopId == data.id ? data.GetCfg() : nullptr;
  if (!row) return;
  Publish(EventId_PlayCoinAniOnShop, this);
  Publish(EventId_ScreenBlock);
  // The coins count at 0.8 s and the block ends at 2 s, so the screen stays blocked for another
  // 1.2 s after the change.
  CallLater(&ShopItem::OnChangeCoinDelay, kCoinsArriveSeconds);
  CallLater(&ShopItem::OnResumeScreenBlock, kBlockSeconds);
  // The top bar saves the coins on hearing this, so a quit before they arrive loses none.
  Publish(EventId_ShowCoinsChange, row->reward);
}

void ShopItem::OnChangeCoinDelay() { Publish(EventId_CoinsChange, data.GetCfg()->reward); }

void ShopItem::OnPlayCoinAni(Vec2 position) { Require<CoinAniItem2>("animation1/CoinAniItem2").StartAni(position); }

}  // namespace Tolvan
