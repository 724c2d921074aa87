/*
 * Shows the list of packs with the progress over all of them, and handles taps on a pack, a level
 * button and the bonus box. InitEvent fetches the list view that the other methods use; InitView
 * fills it again, so that it shows the present state of the packs. Tapping an unlocked pack makes
 * it the current one and pushes the select page. OnPlayLevel takes its levels from the current
 * pack, and Close may name that pack in its tracking.
 */
#include "ui/pages/UILevelPage.h"

#include "bridge/analytics/GameTrackEvent.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UIManager.h"
#include "ui/items/AScrollView.h"
#include "ui/pages/BonusBox.h"
#include "ui/pages/UITopBar.h"

namespace Tolvan {
namespace {

namespace Track = GameTrackEventConfig;

constexpr char kBoxSkeleton[] = "BtnBox/SkeletonViewLiHe";
constexpr int kRetryPrice = 10;
// As page data, these tell which list the player is on.
constexpr int kPackList = 1, kLevelGrid = 2;

TrackProperties Bonus() { return {{"bonus", Saved<LevelSaveData>().boxCount}}; }
// Packs are counted from 0 but tracked from 1, so index 0 goes out as "1".
TrackProperties Theme(int packIndex) { return {{"theme", std::to_string(packIndex + 1)}}; }

// False, and more coins are offered, if the player has too few.
bool PayForRetry(const LevelData& level) {
  // Exactly 10 coins are enough; with 9 the retry ends here and nothing is taken.
  if (Saved<PlayerSaveData>().coin < kRetryPrice) {
    GameTrackEvent::TrackLevelEvent(Track::select_btn_level_nocoin, &level);
    Publish(EventId_CoinNotEnough);
    return false;
  }
  GameTrackEvent::TrackLevelEvent(Track::select_btn_level_retry, &level);
  Publish(EventId_CoinsChange, -kRetryPrice);
  return true;
}

}  // namespace

REGISTER_COMPONENT(UILevelPage);

void UILevelPage::Describe(ClassInfo& info) {
  UIBase::Describe(info);
  // The operation hands over the tapped button's node, and OnLevelButton turns its place among its
  // siblings into the index that OnPlayLevel wants.
  info.Operation("OnPlayLevel", &UILevelPage::OnLevelButton);
  info.Operation("OnOpenBox", &UILevelPage::OnOpenBox);
}

void UILevelPage::InitEvent() {
  HoldAtlas("Assets/Adr/Atlas/LevelPage.spriteatlasv2");
  scrollView = Require<AScrollView>("LevelScrollView");
  scrollView->OnCellClicked({this, &UILevelPage::OnCheckLevel});
  FillList();
}

void UILevelPage::Preload(Callback<> done) {
  UIBase::Preload(std::move(done));
  PreloadComplete();
}

void UILevelPage::InitView() {
  Publish(EventId_SetTopBarReturnState, UITopBar::PageState::PackSelect);
  // Only a hidden list slides in; one that is still active stays where it is.
  if (!scrollView->GetNode().IsActive()) SlideListIn();
  ShowProgress();
  Require<SkeletonView>(kBoxSkeleton).Play("animation", true);
  GameTrackEvent::TrackEvent(Track::theme_open, Bonus());
  FillList();
}

void UILevelPage::SlideListIn() {
  Node& list = scrollView->GetNode();
  // The list starts at x = 800 and is switched on only after its position and tween are set, so it
  // does not appear at its old place first.
  list.SetLocalPosition({800, list.LocalPosition().y});
  Tweens::LocalMoveX(list, 0, 0.5f).Ease(Ease::OutSine);
  list.SetActive(true);
}

void UILevelPage::ShowProgress() {
  int total = 0, completed = 0;
  for (const auto& pack : GameManager::Levels()->packList) {
    total += pack->levelCount;
    completed += pack->completeLevelCount;
  }
  Require<Label>("Slider/LevelCount").SetText(fmt::format("{}/{}", completed, total));

  auto& levelSlider = Require<Slider>("Slider");
  // A fill still running from an earlier opening would go on writing its own values, so it is
  // ended before the slider returns to 0.
  Tweens::Kill(levelSlider);
  levelSlider.SetValue(0);
  // The cast avoids an integer division, which would give 0 until everything is solved: 30 of 120
  // gives 0.25. With no levels the share is 0 and nothing is divided by zero.
  const float share = total > 0 ? static_cast<float>(completed) / total : 0;
  Tweens::Value(levelSlider, 0, share, 1, [slider = Ref(levelSlider)](float value) { slider->SetValue(value); });
}

void UILevelPage::FillList() {
  std::vector<PackData*> packs;
  for (const auto& pack : GameManager::Levels()->packList) packs.push_back(pack.get());
  scrollView->UpdateData(packs);
}

void UILevelPage::OnCheckLevel(int index) {
  LevelController& levels = *GameManager::Levels();
  // The bounds are tested before the pack is read. A tap on a locked pack does nothing.
  if (index < 0 || index >= std::ssize(levels.packList) || !levels.IsPackUnlock(*levels.packList[index])) return;
  // The select page shows the current pack, so the choice has to be made before the page is
  // pushed.
  levels.OnSetPackData(levels.packList[index].get());
  UIManager::instance().PushView(UIConfig::GetId(UIConfig::UILevelSelectPage));
  GameTrackEvent::TrackEvent(Track::theme_btn_item, Theme(index));
}

void UILevelPage::OnPlayLevel(int index) {
  const LevelController& levels = *GameManager::Levels();
  const auto list = levels.GetLevelList(levels.CurrentPackData);
  if (index < 0 || index >= std::ssize(list)) return;
  LevelData* level = list[index];
  // Copied before the events go out, so the tracking at the end still tells the state at the time
  // of the tap, even if a listener changes it.
  const LevelState state = level->levelState;
  // PayForRetry takes coins as it answers, so it must stay behind the test for UnComplete; a new
  // or solved level opens without paying.
  if (state == LevelState::Locked || (state == LevelState::UnComplete && !PayForRetry(*level))) return;

  UIManager::instance().PushView(UIConfig::GetId(UIConfig::UIPlayGamePage), level);
  Publish(EventId_PlayLevelData, level);
  Publish(EventId_SetTopBarReturnState, UITopBar::PageState::PlayGame);
  GameTrackEvent::TrackLevelEvent(Track::select_btn_level, level);
  if (state == LevelState::Complete) GameTrackEvent::TrackLevelEvent(Track::select_btn_level_finished, level);
  if (state == LevelState::UnPlay) GameTrackEvent::TrackLevelEvent(Track::select_btn_level_new, level);
}

void UILevelPage::OnOpenBox() { OpenBonusBox(); }

PageData UILevelPage::GetBackData() { return Data() ? PageData() : PageData::Of(kLevelGrid); }

void UILevelPage::Close() {
  Require<SkeletonView>(kBoxSkeleton).Stop();
  UIBase::Close();
  // No data, or kPackList, counts as the list of packs; any other number counts as the grid, whose
  // event names the current pack.
  if (const int* list = Data().As<int>(); list && *list != kPackList)
    GameTrackEvent::TrackEvent(Track::select_close, Theme(GameManager::Levels()->CurrentPackData->index));
  else
    GameTrackEvent::TrackEvent(Track::theme_close, Bonus());
}

}  // namespace Tolvan
