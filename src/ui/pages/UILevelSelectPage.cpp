/*
 * Shows the current pack's levels as a grid and opens the play page for the one that is tapped.
 * Preload fetches the cell template and only then sets gridView, which InitView relies on. The
 * grid is filled from CurrentLevels and a tap looks its index up in a fresh copy of that list, so
 * both depend on the same order. The level's state decides whether a tap leads to the unlock popup
 * or into play.
 */
#include "ui/pages/UILevelSelectPage.h"

#include <algorithm>

#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/analytics/GameTrackEventConfig.h"
#include "core/assets/AdrResManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelController.h"
#include "engine/scene/Template.h"
#include "ui/framework/UIManager.h"
#include "ui/items/AGridView.h"
#include "ui/pages/BonusBox.h"
#include "ui/pages/LevelHp.h"
#include "ui/pages/UITopBar.h"
#include "ui/popups/PopupData.h"

namespace Tolvan {
namespace {

namespace Events = GameTrackEventConfig;

constexpr float kScrollSeconds = 0.5f;

// Null while there is no level controller or no pack is chosen; the helpers below turn that into
// an empty list or no tracking.
PackData* CurrentPack() { return GameManager::Levels() ? GameManager::Levels()->CurrentPackData.Get() : nullptr; }

std::vector<LevelData*> CurrentLevels() {
  return CurrentPack() ? GameManager::Levels()->GetLevelList(*CurrentPack()) : std::vector<LevelData*>();
}

void TrackWithPack(const std::string& event) {
  if (const PackData* pack = CurrentPack())
    GameTrackEvent::TrackEvent(event, {{"theme", std::to_string(pack->index + 1)}});
}

}  // namespace

REGISTER_COMPONENT(UILevelSelectPage);

void UILevelSelectPage::Describe(ClassInfo& info) {
  UIBase::Describe(info);
  info.Operation("OnOpenBox", &UILevelSelectPage::OnOpenBox);
}

void UILevelSelectPage::InitEvent() {
  HoldAtlas("Assets/Adr/Atlas/LevelPage.spriteatlasv2");
  Subscribe(EventId_RefreshLevelSelectPage, &UILevelSelectPage::OnRefresh);
}

void UILevelSelectPage::Preload(Callback<> done) {
  UIBase::Preload(std::move(done));
  // The grid was set up by an earlier preload, so the template is not loaded again and the tap
  // handler is not set twice.
  if (gridView) return PreloadComplete();

  AGridView& grid = Require<AGridView>("GridView");
  const auto setUp = [this, &grid](std::shared_ptr<Template> cell) {
    grid.SetItem(std::move(cell));
    grid.OnCellClicked({this, &UILevelSelectPage::OnPlayLevel});
    // Set only now that the grid has its cell, so a gridView that is not null can take data.
    gridView = grid;
    PreloadComplete();
  };
  AdrResManager::LoadAssetAsync<Template>("Assets/Adr/Template/UI/LevelItem.template", {this, setUp},
                                          {this, &UILevelSelectPage::AbandonPreload});
}

void UILevelSelectPage::InitView() {
  const auto levels = CurrentLevels();
  // Finds the first level not yet played and passes over those skipped or failed: with Complete,
  // UnComplete, UnPlay the grid scrolls to index 2. If there is none, it scrolls to the start.
  const auto next = std::ranges::find(levels, LevelState::UnPlay, &LevelData::levelState);
  gridView->UpdateData(levels);
  gridView->ScrollTo(next == levels.end() ? 0 : static_cast<int>(next - levels.begin()), kScrollSeconds, Ease::Linear,
                     Alignment::Middle);

  Publish(EventId_PlayPackData, CurrentPack());
  Publish(EventId_SetTopBarReturnState, UITopBar::PageState::LevelSelect);
  TrackWithPack(Events::select_open);
}

void UILevelSelectPage::OnRefresh() {
  // The event may come before the preload has set the grid; InitView fills it later anyway.
  if (gridView) gridView->UpdateData(CurrentLevels());
}

void UILevelSelectPage::Close() {
  UIBase::Close();
  TrackWithPack(Events::select_close);
}

void UILevelSelectPage::OnPlayLevel(int index) {
  const auto levels = CurrentLevels();
  if (index < 0 || index >= std::ssize(levels)) return Log::Error("the pack has no level at {}", index);
  LevelData* level = levels[index];

  // A locked level ends in the popup, and none of the play events below goes out for it.
  if (level->levelState == LevelState::Locked) {
    PopupData request = PopupRequest("PopupAdLevelUnlock", "", "Unlock");
    request.data = level;
    return OpenPopup(std::move(request));
  }

  Publish(EventId_PlayLevelData, level);
  Publish(EventId_SetTopBarReturnState, UITopBar::PageState::PlayGame);
  UIManager::instance().PushView(UIConfig::GetId(UIConfig::UIPlayGamePage), level);
  GameTrackEvent::TrackLevelEvent(Events::select_btn_level, level);
  if (level->levelState == LevelState::Complete) {
    level->isFirsPlay = false;
    // A solved level starts over with full hp. An unplayed one is not refilled here, since it goes
    // on with the hp it was left with.
    RefillHp(*level);
    GameTrackEvent::TrackLevelEvent(Events::select_btn_level_finished, level);
  } else if (level->levelState == LevelState::UnPlay) {
    // A skipped or failed level takes neither branch, so its isFirsPlay stays as it was.
    level->isFirsPlay = true;
    GameTrackEvent::TrackLevelEvent(Events::select_btn_level_new, level);
  }
}

void UILevelSelectPage::OnOpenBox() { OpenBonusBox(); }

}  // namespace Tolvan
