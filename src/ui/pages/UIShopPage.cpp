/*
 * Binds three fixed coin packs to the shop cells found under the page and reports the shop's
 * opening and closing. InitEvent has to fill both lists before BindCells pairs them, and InitView
 * pairs them again at each show.
 */
#include "ui/pages/UIShopPage.h"

#include <algorithm>

#include "bridge/analytics/GameTrackEvent.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/PopupAddCoins.h"

namespace Tolvan {

REGISTER_COMPONENT(UIShopPage);

void UIShopPage::Describe(ClassInfo& info) {
  UIBase::Describe(info);
  info.Operation("OnDelayShowAddCoin", &UIShopPage::OnDelayShowAddCoin);
}

void UIShopPage::InitEvent() {
  for (ShopItem* cell : GetNode().GetInChildren<ShopItem>()) shopList.emplace_back(cell);
  for (const int id : {2, 3, 4}) shopDataList.push_back({id, 99, fmt::format("Pack{}", id), "Coins+999"});
  // The cells listen for purchases from now on, so they must know their packs before the page is first shown.
  BindCells();
}

// Pairs by index up to the shorter list: with two cells, the pack with id 4 stays unbound; with
// five, the last two cells are left untouched.
void UIShopPage::BindCells() {
  for (size_t i = 0; i < std::min(shopList.size(), shopDataList.size()); ++i) shopList[i]->InitView(shopDataList[i]);
}

void UIShopPage::Preload(Callback<> done) {
  UIBase::Preload(std::move(done));
  PreloadComplete();
}

void UIShopPage::InitView() {
  BindCells();
  // With this state the bar's return button offers coins instead of popping the page at once.
  Publish(EventId_SetTopBarReturnState, UITopBar::PageState::Shop);
  GameTrackEvent::TrackEvent(GameTrackEventConfig::shop_open);
}

void UIShopPage::Close() {
  UIBase::Close();
  GameTrackEvent::TrackEvent(GameTrackEventConfig::shop_close);
}

void UIShopPage::OnDelayShowAddCoin() {
  PopupData request = PopupRequest("PopupAddCoins", "Get More Coins");
  // This source makes the popup leave the shop as well when it is done.
  request.data = PopupAddCoins::Source::ShopClose;
  OpenPopup(std::move(request));
  GameTrackEvent::TrackEvent(GameTrackEventConfig::shop_addcoin_open);
}

}  // namespace Tolvan
