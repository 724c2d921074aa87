/*
 * Loads a level into the page, runs its clock, shows its hp icons and offers tips, answers and
 * skips. InitView blocks the screen and starts a load, OnLoadLevel asks for the template,
 * PlaceLevel builds the level, and FinishLoad opens it for play. Loads may overlap, so each
 * carries the showCount it began with, and a late result of an older one is dropped. The clock,
 * the help button and the skip ask IsWon before they act, because a won level can still be on the
 * page.
 */
#include "ui/pages/UIPlayGamePage.h"

#include <algorithm>
#include <utility>

#include "bridge/ads/AdManager.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/analytics/GameTrackEventConfig.h"
#include "bridge/config/QRVConfig.h"
#include "core/assets/AdrResManager.h"
#include "core/flow/BaseGameMode.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelController.h"
#include "core/utils/TimeTexts.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/AButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopup.h"
#include "ui/pages/LevelHp.h"
#include "ui/pages/QuestionSpace.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {
namespace {

namespace Events = GameTrackEventConfig;

constexpr float kLevelSlideSeconds = 0.25f;
constexpr int kSkipAdId = 1;

bool CanPayForSkip() { return Saved<PlayerSaveData>().coin >= UIPlayGamePage::kSkipPrice; }

// Null if there is no current level or it has no row.
const Game_LevelCfg* CurrentRow() {
  const LevelData* level = GameManager::CurrentLevel();
  return level ? level->Cfg() : nullptr;
}

PopupData HelpRequest(std::string_view name, std::string title = "") {
  return PopupRequest(name, std::move(title), CurrentRow() ? CurrentRow()->tipsInfo : "");
}

}  // namespace

REGISTER_COMPONENT(QuestionSpace);
REGISTER_COMPONENT(UIPlayGamePage);

void UIPlayGamePage::Describe(ClassInfo& info) {
  UIBase::Describe(info);
  info.Field("hpImgList", &UIPlayGamePage::hpImgList);
  info.Field("skeletonViews", &UIPlayGamePage::skeletonViews);
  info.Operation("OnSkip", &UIPlayGamePage::OnSkip);
  info.Operation("OnShowSkip", &UIPlayGamePage::OnShowSkip);
  info.Operation("OnResetGameNoHp", &UIPlayGamePage::OnResetGameNoHp);
  info.Operation("PlayAni", &UIPlayGamePage::PlayAni);
  info.Operation("PlayHpToMaxAni", &UIPlayGamePage::PlayHpToMaxAni);
}

void UIPlayGamePage::InitEvent() {
  gameContainer = Require("GameContainer");
  rankLabel = Require<Label>("TopCenter/RankLabel");
  levelLabel = Require<Label>("TopCenter/LevelLabel");
  timeObj = Require("TopCenter/TimeCount");
  timeText = timeObj->Require<Label>("TimeCountLabel");
  bottomObj = Require("BottomCenter");
  skipPrice = bottomObj->Require("BtnSkip/Price");
  skipAd = bottomObj->Require("BtnSkip/Ad");
  skipPrice->Require<Label>("Label").SetText(std::to_string(kSkipPrice));
  bottomObj->Require<AButton>("BtnTips").onClick.Add(this, &UIPlayGamePage::OnShowTips);
  // The false marks a tap by the player; CountDown sends true when the time has run out.
  // OnTimeNotEnough hands the value on to the popup.
  timeObj->Require<AButton>("BtnTime").onClick.Add(this, [] { Publish(EventId_TimeNotEnough, false); });

  Subscribe(EventId_RefreshCurrentGame, &UIPlayGamePage::OnResetGame);
  Subscribe(EventId_ShowTips, &UIPlayGamePage::OnShowTipsNoCost);
  Subscribe(EventId_PlayHpCostAnimation, &UIPlayGamePage::PlayHpCostAnimation);
  Subscribe(EventId_LoadNewLevel, &UIPlayGamePage::LoadNewLevel);
  // Only notes the win; DestroyLevel clears the flag for the next level.
  Subscribe(EventId_LevelComplete, [this] { isCompleted = true; });
  Subscribe(EventId_HideUI, &UIPlayGamePage::HideUI);
  Subscribe(EventId_TimeNotEnough, &UIPlayGamePage::OnTimeNotEnough);
  Subscribe(EventId_ShowAnswer, &UIPlayGamePage::ShowAnswer);
  Subscribe(EventId_StartGameTimeCount, &UIPlayGamePage::StartTimeCount);
  Subscribe(EventId_PauseGameTimeCount, &UIPlayGamePage::PauseTimeCount);
  Subscribe(EventId_TimeAdd, &UIPlayGamePage::TimeAdd);

  const int remoteTime = QRVConfig::data().level_time;
  // A remote time of 0 or less gives way to the default of a fresh QRVConfigData, while a remote
  // 90 is used as it is.
  timeTotal = static_cast<float>(remoteTime > 0 ? remoteTime : QRVConfigData().level_time);
}

void UIPlayGamePage::Preload(Callback<> done) {
  UIBase::Preload(std::move(done));
  if (LevelData* level = Data().As<LevelData>()) PrepareHp(*level);
  PreloadComplete();
}

void UIPlayGamePage::OnFrame() {
  // Asked anew each frame with the test that OnSkip uses, so the button shows the price when a tap
  // takes coins and the ad sign when it needs an ad.
  skipPrice->SetActive(CanPayForSkip());
  skipAd->SetActive(!CanPayForSkip());
  // The clock runs only when the level has finished loading, its mode uses time and counting is
  // allowed at the moment.
  if (isGameReady && needTime && canTimeCount) CountDown();
}

void UIPlayGamePage::RemoveView() {
  // A template still on its way now carries an old number and will not be placed on the removed
  // page.
  ++showCount;
  isGameReady = false;
  DestroyLevel();
}

void UIPlayGamePage::Close() {
  UIBase::Close();
  GameTrackEvent::TrackLevelEvent(Events::level_close);
}

// --- Loading a level.

void UIPlayGamePage::LoadNewLevel(LevelData& level) {
  UiData->Data = &level;
  // Only an open page slides from one level to the next. InitView takes the flag and clears it, so
  // a plain reload afterwards does not slide.
  isNext = IsOpen();
  InitView();
}

void UIPlayGamePage::InitView() {
  // On a closed page a level could not wire itself. The next opening loads one anyway.
  if (!IsOpen()) return;
  ++showCount;
  isGameReady = false;
  Publish(EventId_ScreenBlock);
  Log::Debug("{}InitView", GetNode().name);

  // The exchange runs first, so the flag is cleared even when there is no old level. A slide needs
  // both the flag and a level to push out; otherwise the load starts at once.
  if (!std::exchange(isNext, false) || !levelNode) return OnLoadLevel(false);
  // An entry slide that is still running would pull the same node back towards 0 while it leaves.
  Tweens::Kill(*levelNode);
  Tweens::LocalMoveX(levelNode, -UIPopup::kSlideDistance, kLevelSlideSeconds)
      .Ease(Ease::OutSine)
      .OnComplete({this, [this] { OnLoadLevel(true); }});
}

void UIPlayGamePage::OnLoadLevel(bool ani) {
  DestroyLevel();
  // A page opened without a level takes the current one and keeps it as its data.
  if (!Data().As<LevelData>()) UiData->Data = GameManager::CurrentLevel();
  LevelData* level = Data().As<LevelData>();
  if (!level || !level->Cfg()) {
    Log::Error("the play page has no level to show");
    // InitView has blocked the screen, so giving up on the load must give input back.
    return ReturnInput();
  }
  Publish(EventId_SetTopBarReturnState, UITopBar::PageState::PlayGame);
  ShowCaptions(*level);

  const std::string address = fmt::format("Assets/Adr/Template/UI/Levels/Level{}.template", level->Cfg()->templatePath);
  const auto loaded = [=, this, show = showCount](std::shared_ptr<Template> source) {
    // Say this load began as number 1 and another has since made it 2: the numbers differ, so this
    // level is not placed, but its template is still released on the next line.
    if (show == showCount) PlaceLevel(*source, *level, ani);
    AdrResManager::Release(address);
  };
  const auto failed = [this, show = showCount] {
    // A late failure must not lift the block that a newer load has set.
    if (show == showCount) ReturnInput();
  };
  AdrResManager::LoadAssetAsync<Template>(address, {this, loaded}, {this, failed});
}

void UIPlayGamePage::ShowCaptions(const LevelData& level) {
  const LevelController& levels = *GameManager::Levels();
  // Packs are counted from 0 and ranks from 1, so index 2 reads "Rank 3". With a single pack the
  // rank is hidden.
  rankLabel->SetText(fmt::format("Rank {}", levels.CurrentPackData->index + 1));
  rankLabel->GetNode().SetActive(levels.packList.size() > 1);
  levelLabel->SetText(LocalizeUtils::GetLocalizeText(level.Cfg()->des, GameManager::curLanguage()));
}

void UIPlayGamePage::PlaceLevel(const Template& source, LevelData& level, bool ani) {
  // Whatever was placed since OnLoadLevel cleared the container goes now, so two levels never
  // stand in it together.
  DestroyLevel();
  // Levels note where things stand in the world as they wire themselves, so a page that is sliding in stands in its
  // place for that moment.
  const Vec2 slide = std::exchange(GetNode().anchoredPosition, Vec2(0));
  levelNode = source.Instantiate(gameContainer.Get());
  Guarded([&] { levelNode->Require<BaseGameMode>().InitView(level); });
  // Gives the page its offset back; without this it would jump to its resting place in the middle
  // of a slide.
  GetNode().anchoredPosition = slide;

  const auto* space = levelNode->Get<QuestionSpace>();
  Node& question = levelLabel->GetNode();
  // A level without a QuestionSpace gets the strip of 92; a height of 0 hides the question
  // altogether.
  question.sizeDelta.y = space ? space->height : QuestionSpace::kStripHeight;
  question.SetActive(question.sizeDelta.y > 0);

  // Asks the level that has just been built, so it has to come after the instantiation.
  needTime = GameMode() && GameMode()->needTimeCount;
  timeObj->SetActive(needTime);
  // Each load starts with the full time, a retry of the same level included.
  timeCount = timeTotal;
  timeSpent.Reset();
  timeText->SetText(Utils::SecondToMin(timeCount));

  // Without a slide the level is open for play at once. Otherwise it starts one slide distance to
  // the right, and FinishLoad waits until it has arrived.
  if (!ani) return FinishLoad();
  levelNode->SetLocalPosition({UIPopup::kSlideDistance, levelNode->LocalPosition().y});
  Tweens::LocalMoveX(levelNode, 0, kLevelSlideSeconds)
      .Ease(Ease::OutSine)
      .OnComplete({this, &UIPlayGamePage::FinishLoad});
}

void UIPlayGamePage::FinishLoad() {
  Publish(EventId_GameLevelLoadComplete);
  ReturnInput();
  // Comes last, so listeners to the load event still find the page not ready.
  isGameReady = true;
}

void UIPlayGamePage::ReturnInput() {
  // While pages are sliding, that is left to the end of their slide.
  if (!UIManager::instance().uiLayer.LeavingPage()) Publish(EventId_ScreenUnblock);
}

void UIPlayGamePage::DestroyLevel() {
  if (levelNode) {
    levelNode->Destroy();
    // Once the level's nodes and what only they held are gone, at the end of this frame.
    CallLater(&ReturnFreeMemory, 0);
  }
  // Cleared even when there was no level to destroy, so a win does not carry over to the next one.
  isCompleted = false;
}

BaseGameMode* UIPlayGamePage::GameMode() const { return levelNode ? levelNode->Get<BaseGameMode>() : nullptr; }

// A page that is sliding out is still attached, but no longer counts as open.
bool UIPlayGamePage::IsOpen() const { return IsAttached() && this != UIManager::instance().uiLayer.LeavingPage(); }

// The mode may already know of the win before the event has set the flag, so either sign is
// enough.
bool UIPlayGamePage::IsWon() const { return isCompleted || (GameMode() && GameMode()->IsWon()); }

// --- Playing it.

void UIPlayGamePage::CountDown() {
  timeSpent.Tick();
  // A long frame can carry the clock past its end; the label then stays at 0 instead of showing a
  // negative time.
  timeText->SetText(Utils::SecondToMin(std::max(TimeLeft(), 0.f)));
  if (!timeSpent.HasReached(timeCount)) return;
  // Stops the clock before the event goes out, so the end is announced once and not again on each
  // following frame. A level already won ends quietly.
  canTimeCount = false;
  if (IsWon()) return;
  Publish(EventId_TimeNotEnough, true);
  GameTrackEvent::TrackLevelEvent(Events::level_time_runout);
}

void UIPlayGamePage::OnTimeNotEnough(bool ranOut) {
  if (!IsOpen() || IsWon()) return;
  PopupData request = HelpRequest("PopupAddTime");
  request.data = ranOut;
  request.needBg = false;
  OpenPopup(std::move(request));
}

void UIPlayGamePage::PlayHpCostAnimation() {
  // During a load the block set by InitView has to stay, so this lifts it only for a level that is
  // ready and not won.
  if (isGameReady && !IsWon()) Publish(EventId_ScreenUnblock);
}

void UIPlayGamePage::OnShowTips() {
  const Game_LevelCfg* row = CurrentRow();
  if (!row || IsWon()) return;
  // The save counts levels from 1 and the rows from 0: a cfgIndex of 4 is looked up as 5.
  const auto isIn = [&](const std::vector<int>& bought) { return std::ranges::count(bought, row->cfgIndex + 1) > 0; };
  // The answer goes before the tip, so a level found in both lists shows its answer again.
  if (isIn(Saved<LevelSaveData>().lelveAnswers))
    Publish(EventId_ShowAnswer);
  else if (isIn(Saved<LevelSaveData>().levelTips))
    // Through the bus, as when it was bought, so that the level points out its tip again too.
    Publish(EventId_ShowTips);
  else
    OpenPopup(HelpRequest("PopupTipsOrAnswer"));
  GameTrackEvent::TrackLevelEvent(Events::level_tips);
  GameTrackEvent::TrackLevelEvent(Events::level_btn_tips);
}

void UIPlayGamePage::OnShowTipsNoCost() {
  // The event comes for a tip just bought and for one shown again, so both refill the hp.
  if (LevelData* level = GameManager::CurrentLevel()) RefillHp(*level);
  OpenPopup(HelpRequest("PopupTips", "關卡提示"));
  GameTrackEvent::TrackLevelEvent(Events::level_tips1);
}

void UIPlayGamePage::ShowAnswer() {
  OpenPopup(HelpRequest("PopupAnswer", "關卡答案"));
  GameTrackEvent::TrackLevelEvent(Events::level_tips2);
}

void UIPlayGamePage::OnSkip() {
  LevelData* level = GameManager::CurrentLevel();
  // A level that is won moves on by itself.
  if (!level || IsWon()) return;
  // Does the skip for both ways of paying: the price is 0 after an ad, and then no coin change is
  // sent.
  const auto skip = [this, level](int price) {
    // An ad's reward may come when the level has been solved or left after all.
    if (level != GameManager::CurrentLevel() || IsWon()) return;
    GameTrackEvent::TrackLevelEvent(Events::level_btn_skip);
    if (price > 0) Publish(EventId_CoinsChange, -price);
    Publish(EventId_SkipLevel, level);
    Publish(EventId_StartNextLevel);
  };

  AdManager& ads = AdManager::instance();
  // With too few coins the skip hangs on the ad's reward, and without the reward the level stays.
  if (!CanPayForSkip()) return ads.ShowRewardAd(kSkipAdId, {this, [skip] { skip(0); }});
  // This ad gets no callback, so the paid skip goes ahead whether or not one is due.
  ads.ShowFullAdIfDue();
  skip(kSkipPrice);
}

void UIPlayGamePage::OnShowSkip() { GameTrackEvent::TrackLevelEvent(Events::level_btn_skip_show); }

void UIPlayGamePage::OnResetGameNoHp() {
  // A plain reload: isNext is not set, so the level is replaced without a slide. This method
  // itself leaves the hp alone.
  InitView();
  GameTrackEvent::TrackLevelEvent(Events::level_btn_refresh);
}

// --- The hp icons.

void UIPlayGamePage::PlayAni() {
  const LevelData* level = GameManager::CurrentLevel();
  if (!level) return;
  // Counts the hp lost before this loss: at full hp it is 0 and the first icon goes, after one
  // loss it is 1 and the second goes. More hp than full would wrap round to a huge number, which
  // the size checks turn away.
  const size_t lost = LevelData::kFullHp - level->hp;
  if (lost < hpImgList.size()) hpImgList[lost]->SetEnabled(false);
  if (lost < skeletonViews.size()) {
    skeletonViews[lost]->GetNode().SetActive(true);
    skeletonViews[lost]->Play("animation2");
  }
  // Sent last, because a change made earlier would shift the index worked out above by one.
  Publish(EventId_LevelHpChange, -1);
}

void UIPlayGamePage::PlayHpToMaxAni() {
  // All icons go dark before the routine starts, so that it can bring them back one at a time.
  for (const Ref<Image>& icon : hpImgList) icon->SetEnabled(false);
  RunRoutine(PalyHpMaxAni());
}

Routine UIPlayGamePage::PalyHpMaxAni() {
  // The index is unsigned and never falls below 0, so it is tested before it is lowered. Three
  // icons run as 2, 1, 0, the reverse of the order they are lost in, and start to grow at about
  // 0.2, 0.4 and 0.6 s.
  for (size_t i = hpImgList.size(); i-- > 0;) {
    co_await Seconds(0.2f);
    if (i < skeletonViews.size()) skeletonViews[i]->GetNode().SetActive(false);
    Node& icon = hpImgList[i]->GetNode();
    hpImgList[i]->SetEnabled(true);
    icon.scale = Vec2(0);
    Tweens::Scale(icon, 1, 0.3f).Ease(Ease::OutBack);
  }
}

}  // namespace Tolvan
