/*
 * Runs the home page as a hub: a button pushes a page or opens a popup, tells the top bar through
 * events what to show, and tracks the tap. The red dot on the daily button is worked out afresh
 * when the view is set up and when the daily coin animation is announced. InitEvent has to run
 * first, because it fetches the dot's node, which OnRefreshRedPoint uses without a check. Logo
 * taps and EventId_ShowCheat feed the same counter.
 */
#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/analytics/GameTrackEventConfig.h"
#include "bridge/config/QRVConfig.h"
#include "core/flow/DailyController.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "engine/animation/ClipAnimation.h"
#include "ui/framework/AButton.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {

// The first page: play, the shop and the daily reward. Five quick taps on the logo open the cheat page, where the
// remote configuration allows it.
class UIHomePage final : public UIBase {
  static constexpr int kLastRewardDay = 7;
  static constexpr int kCheatTaps = 5;
  static constexpr double kCheatSeconds = 3;

  void InitEvent() override {
    HoldAtlas("Assets/Adr/Atlas/HomePage.spriteatlasv2");
    redPointDailyObj = Require("BottomCenter/BtnDaily/Sprite2/RedPoint");
    Require<AButton>("BtnPlay").onClick.Add(this, &UIHomePage::OnPlayGame);
    Require<AButton>("BottomCenter/BtnShop").onClick.Add(this, &UIHomePage::OnShop);
    Require<AButton>("BottomCenter/BtnDaily").onClick.Add(this, &UIHomePage::OnDaily);
    Require<AButton>("Logo").onClick.Add(this, &UIHomePage::OnCheat);
    Subscribe(EventId_ShowCheat, &UIHomePage::OnCheat);
    Subscribe(EventId_PlayDailyCoinAnimation, &UIHomePage::OnRefreshRedPoint);
  }

  void Preload(Callback<> done) override {
    UIBase::Preload(std::move(done));
    PreloadComplete();
  }

  void InitView() override {
    OnRefreshRedPoint();
    GameTrackEvent::TrackEvent(GameTrackEventConfig::main_open);
    Publish(EventId_SetTopBarReturnState, UITopBar::PageState::Home);
  }

  void Close() override {
    UIBase::Close();
    GameTrackEvent::TrackEvent(GameTrackEventConfig::main_close);
  }

  void DestroyView() override { ReleaseAssets(); }

  void OnRefreshRedPoint() {
    const auto* daily =
        dynamic_cast<DailyController*>(GameManager::Instance()->GetController(ControllerType::DailySigin));
    // The dot needs a daily controller, a sign-in still to be made and a saved day of at most 7;
    // from day 8 on it stays off.
    const bool waiting = daily && !daily->isSigined() && Saved<DailySiginSaveData>().day <= kLastRewardDay;
    redPointDailyObj->SetActive(waiting);
    if (waiting) redPointDailyObj->Require<ClipAnimation>().Play();
  }

  void OnPlayGame() {
    UIManager::instance().PushView(UIConfig::GetId(UIConfig::UILevelSelectPage));
    Publish(EventId_TopbarShowHome);
    Publish(EventId_TopbarShowReturn);
    GameTrackEvent::TrackEvent(GameTrackEventConfig::main_btn_play);
  }

  void OnShop() {
    UIManager::instance().PushView(UIConfig::GetId(UIConfig::UIShopPage));
    Publish(EventId_TopbarHideHome);
    Publish(EventId_TopbarShowReturn);
    GameTrackEvent::TrackEvent(GameTrackEventConfig::main_btn_shop);
  }

  void OnDaily() {
    PopupData request = PopupRequest("PopupDailySigin", "Daily");
    request.needBg = false;
    OpenPopup(std::move(request));
    Publish(EventId_TopLeftSortUp);
    Publish(EventId_TopRightSortDown);
    Publish(EventId_TopbarShowReturn);
    GameTrackEvent::TrackEvent(GameTrackEventConfig::main_btn_daily);
  }

  void OnCheat() {
    // Stands before the counting, so taps made while GM is 0 do not add to a series.
    if (QRVConfig::data().GM == 0) return;
    // The first tap finds 0 and notes the time; the fifth raises the count to 5 and gets past the
    // next line.
    if (cheatCount++ == 0) cheatTime = GameTime();
    if (cheatCount < kCheatTaps) return;

    // Reset before the time is checked, so a slow series is dropped whole. With the first tap at
    // 10 s and the fifth at 14 s, 4 s is over the limit of 3, and the next tap begins a new
    // series.
    cheatCount = 0;
    if (GameTime() - cheatTime > kCheatSeconds) return Log::Info("打开作弊超时.");
    UIManager::instance().ShowViewAsync(UIConfig::GetId(UIConfig::UICheatPage));
    Log::Info("打开作弊.");
  }

  Ref<Node> redPointDailyObj;
  // Taps in the running series, from 0 to 4 between calls.
  int cheatCount = 0;
  // Of the series' first tap.
  double cheatTime = 0;
};

REGISTER_COMPONENT(UIHomePage);

}  // namespace Tolvan
