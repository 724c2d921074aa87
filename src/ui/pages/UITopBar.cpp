/*
 * Keeps the coin balance and the way back for the pages below it. InitEvent finds the nodes,
 * subscribes the handlers and sets the home look; from then on events drive the bar. Pages publish
 * their state, and that state decides what the return button tracks and does. Coins arrive by two
 * events, one that credits ahead of an animation and one that credits on arrival, and `paidAhead`
 * keeps a reward from counting twice. The left and right corners have canvases of their own, so
 * that each can be raised over a popup alone.
 */
#include "ui/pages/UITopBar.h"

#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/analytics/GameTrackEventConfig.h"
#include "core/save/Coins.h"
#include "core/save/DataSaveManager.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/AButton.h"
#include "ui/framework/InstanceOf.h"
#include "ui/framework/UIManager.h"
#include "ui/items/CoinCounter.h"
#include "ui/popups/PopupAddCoins.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {
namespace {

namespace Events = GameTrackEventConfig;

// Popups are drawn at order 2.
constexpr int kBelowPopups = 1;
constexpr int kAbovePopups = 3;
// The gap in OnPlayCoinAni2 between the early credit and the EventId_CoinsChange that settles it.
constexpr float kRelaySeconds = 1;
constexpr int kHomePage = UIConfig::GetId(UIConfig::UIHomePage);

void NotifyCoinChange(int count) { Publish(EventId_CoinsChange, count); }

// Both coin handlers change the balance through here, so each change is followed at once by a
// request to save.
void AddToBalance(int amount) {
  AddCoins(amount);
  Publish(EventId_SaveAllData);
}

}  // namespace

REGISTER_COMPONENT(UITopBar);

void UITopBar::Describe(ClassInfo& info) {
  UIBase::Describe(info);
  info.Operation("OnHome", &UITopBar::OnHome);
}

UITopBar* UITopBar::Instance() { return InstanceOf<UITopBar>().Get(); }

void UITopBar::InitEvent() {
  InstanceOf<UITopBar>() = this;
  btnSetting = Require("TopCenter/TopLeft/BtnSetting");
  btnReturn = Require("TopCenter/TopLeft/BtnReturn");
  topLeftCanvas = Require<Canvas>("TopCenter/TopLeft");
  topRightCanvas = Require<Canvas>("TopCenter/TopRight");
  coinCounter = Require<CoinCounter>("TopCenter/TopRight");
  btnSetting->Require<AButton>().onClick.Add(this, &UITopBar::OnSetting);
  btnReturn->Require<AButton>().onClick.Add(this, &UITopBar::OnClickReturn);

  Subscribe(EventId_AdToGiveCoins, &UITopBar::OnAddCoins);
  Subscribe(EventId_CoinsChange, &UITopBar::OnChangeCoin);
  Subscribe(EventId_ShowCoinsChange, &UITopBar::OnShowChangeCoin);
  Subscribe(EventId_TopbarShowReturn, &UITopBar::OnShowReturn);
  Subscribe(EventId_TopbarHideReturn, &UITopBar::OnHideReturn);
  Subscribe(EventId_SetTopBarReturnState, &UITopBar::OnSetReturnState);
  Subscribe(EventId_TopRightSortUp, &UITopBar::OnTopRightUp);
  Subscribe(EventId_TopRightSortDown, &UITopBar::OnTopRightDown);
  Subscribe(EventId_PlayTopBarCoinAni, &UITopBar::OnPlayCoinAni2);
  Subscribe(EventId_TopLeftSortUp, &UITopBar::OnTopLeftUp);
  Subscribe(EventId_TopLeftSortDown, &UITopBar::OnTopLeftDown);
  Subscribe(EventId_TopBarReturn, &UITopBar::OnReturn);
  Subscribe(EventId_HideUI, &UITopBar::HideUI);

  // Must come after the lookups above: it uses both buttons and both canvases.
  ResetForHome();
}

// Reads the saved balance, so rewards paid ahead are already in the number shown.
void UITopBar::InitView() { coinCounter->Show(Saved<PlayerSaveData>().coin); }

void UITopBar::Preload(Callback<> done) {
  UIBase::Preload(std::move(done));
  PreloadComplete();
}

void UITopBar::OnSetting() {
  OpenPopup(PopupRequest("PopupSetting", "設置"));
  OnShowReturn();
  // Lifts the corner over the popup just opened, which would otherwise cover the return button.
  OnTopLeftUp();
  GameTrackEvent::TrackEvent(Events::main_btn_setting);
}

void UITopBar::OnClickReturn() {
  switch (pageState) {
    case PageState::Home:
      break;
    case PageState::PackSelect:
      GameTrackEvent::TrackEvent(Events::theme_btn_back);
      break;
    case PageState::LevelSelect:
      GameTrackEvent::TrackEvent(Events::select_btn_back);
      break;
    case PageState::PlayGame:
      GameTrackEvent::TrackLevelEvent(Events::level_btn_back);
      break;
    case PageState::Shop:
      // The way out of the shop leads through an offer of coins.
      GameTrackEvent::TrackEvent(Events::shop_btn_back);
      // Skips OnReturn here. The popup publishes EventId_TopBarReturn when it is done, and that
      // goes straight to OnReturn, so the offer is not made a second time.
      return Publish(EventId_CoinNotEnough, PopupAddCoins::Source::ShopClose);
    case PageState::LevelFail:
      Publish(EventId_HpShowDown);
      // This pop comes on top of the one in OnReturn, so a single tap goes back two entries,
      // unless home alone is left after the first.
      UIManager::instance().PopView();
      break;
  }
  OnReturn();
}

void UITopBar::OnReturn() {
  UIManager& ui = UIManager::instance();
  // Without its entry there would be no way back to the home page.
  const bool onlyHomeLeft = ui.UIStack.size() == 1 && ui.UIStack.back().row->ID == kHomePage;
  if (!onlyHomeLeft) ui.PopView();
  // Tested after the pop, so going from two entries to one brings back the home look.
  if (ui.UIStack.size() <= 1) ResetForHome();
}

void UITopBar::OnHome() {
  UIManager& ui = UIManager::instance();
  // A home page that is sliding out still counts as shown, but it has to be pushed again.
  if (ui.IsShowView(kHomePage) && ui.FindView(kHomePage) != ui.uiLayer.LeavingPage()) return;

  if (pageState == PageState::LevelFail) ui.PopView();
  if (pageState == PageState::PlayGame) GameTrackEvent::TrackLevelEvent(Events::level_btn_home);
  if (pageState == PageState::LevelSelect) GameTrackEvent::TrackEvent(Events::select_btn_home);
  // Clearing first makes home the sole entry, the state in which OnReturn refuses to pop.
  ui.ClearViewStack();
  ui.PushView(kHomePage);
  ResetForHome();
}

void UITopBar::OnAddCoins() {
  UIManager& ui = UIManager::instance();
  // These two sources have a popup open under the raised balance; it is closed before the shop is
  // pushed.
  if (topRightUpSource == TopRightUpSource::LevelFailed || topRightUpSource == TopRightUpSource::OpenBox)
    ui.CloseView(UIConfig::GetId(UIConfig::UIPopup));
  ui.PushView(UIConfig::GetId(UIConfig::UIShopPage));
  OnShowReturn();

  if (pageState == PageState::Home) GameTrackEvent::TrackEvent(Events::main_btn_coins);
  if (pageState == PageState::PackSelect) GameTrackEvent::TrackEvent(Events::theme_btn_coins);
  if (pageState == PageState::LevelSelect) GameTrackEvent::TrackEvent(Events::select_btn_coins);
  if (pageState == PageState::PlayGame) GameTrackEvent::TrackLevelEvent(Events::level_btn_coins);
}

void UITopBar::OnChangeCoin(int amount) {
  // Takes out one entry, not all equal ones: after two early rewards of 100, two changes of 100
  // are swallowed and a third is added. Matching goes by amount alone, which keeps the total right
  // in whatever order equal amounts arrive.
  if (paidAhead.extract(amount)) return;
  AddToBalance(amount);
  coinCounter->CountTo(Saved<PlayerSaveData>().coin, amount);
}

void UITopBar::OnShowChangeCoin(int amount) {
  // Nothing is recorded for zero or less, so the EventId_CoinsChange that follows takes effect in
  // the ordinary way.
  if (amount <= 0) return;
  // With a balance of 50 and a reward of 100, 150 is stored now, and the later change of 100 finds
  // this entry and adds nothing.
  paidAhead.insert(amount);
  AddToBalance(amount);
  coinCounter->CountTo(Saved<PlayerSaveData>().coin, amount, CoinCounter::kFlightSeconds);
}

void UITopBar::OnPlayCoinAni2(const CoinAniData& data) {
  if (data.orgTrans) coinCounter->FlyIn(data.orgTrans->Position());
  // Must carry the same count as the event below. A different one would be added as new coins and
  // leave the entry in `paidAhead` to swallow some later change.
  CallLater([count = data.count] { NotifyCoinChange(count); }, kRelaySeconds);
  Publish(EventId_ShowCoinsChange, data.count);
}

void UITopBar::OnTopRightUp(TopRightUpSource source) {
  // Remembered because OnAddCoins decides by it whether a popup must be closed first.
  topRightUpSource = source;
  topRightCanvas->sortingOrder = source == TopRightUpSource::Normal ? kBelowPopups : kAbovePopups;
}

void UITopBar::OnTopLeftUp() { topLeftCanvas->sortingOrder = kAbovePopups; }

void UITopBar::OnTopLeftDown() { topLeftCanvas->sortingOrder = kBelowPopups; }

// Settings and return exclude each other: showing one hides the other.
void UITopBar::ShowReturn(bool shown) {
  btnReturn->SetActive(shown);
  btnSetting->SetActive(!shown);
}

void UITopBar::ResetForHome() {
  OnHideReturn();
  OnTopRightDown();
  OnTopLeftDown();
}

}  // namespace Tolvan
