/*
 * Turns the tester's buttons into events on the bus and keeps only one flag of its own. Loading by
 * id publishes the unlock first, unless this page has already done so, and then the typed id. When
 * a level has loaded, the label is written anew from the current level and the save.
 */
#include "ui/pages/UICheatPage.h"

#include "bridge/analytics/GameTrackEvent.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "engine/base/ParseNumber.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "ui/framework/AButton.h"

namespace Tolvan {
namespace {

constexpr char kInputField[] = "InputField (Label)";

}  // namespace

REGISTER_COMPONENT(UICheatPage);

void UICheatPage::InitEvent() {
  Require<AButton>("BtnHideUI").onClick.Add(this, &UICheatPage::HideUI);
  Require<AButton>("BtnShow").onClick.Add(this, &UICheatPage::ShowAll);
  Require<AButton>("BtnHide").onClick.Add(this, &UICheatPage::HideAll);
  Require<AButton>("BtnUnLockLevel").onClick.Add(this, &UICheatPage::UnlockLevel);
  Require<AButton>("BtnLoad").onClick.Add(this, &UICheatPage::LoadTypedLevel);
  Subscribe(EventId_GameLevelLoadComplete, &UICheatPage::OnRefreshLevel);
  GameTrackEvent::TrackEvent(GameTrackEventConfig::gm_open);
}

void UICheatPage::Preload(Callback<> done) {
  UIBase::Preload(std::move(done));
  // Nothing is loaded here, so the page reports itself ready within the same call, after the base
  // has been handed the callback.
  PreloadComplete();
}

void UICheatPage::Close() {
  UIBase::Close();
  GameTrackEvent::TrackEvent(GameTrackEventConfig::gm_close);
}

void UICheatPage::ShowControls(bool shown) {
  for (const char* path : {"BtnShow", "BtnHide", "BtnUnLockLevel", "BtnLoad", "BtnHideUI", kInputField})
    Require(path).SetActive(shown);
}

void UICheatPage::UnlockLevel() {
  Publish(EventId_UnlockAllLevel);
  // Lets LoadTypedLevel skip the unlock the next time; the unlock button itself publishes it on
  // each tap.
  isAllUnlock = true;
}

void UICheatPage::HideUI() {
  Publish(EventId_HideUI);
  // ShowControls leaves this label out, so it is switched off separately, and ShowAll does not
  // bring it back.
  Require("LevelLabel").SetActive(false);
  HideAll();
}

void UICheatPage::LoadTypedLevel() {
  // Comes before the parsing, so even a text that is no number unlocks the levels.
  if (!isAllUnlock) UnlockLevel();
  const std::string& text = Require<InputField>(kInputField).Text();
  const auto id = ParseNumber<int>(text);
  if (!id) return Log::Warning("\"{}\" is no level id", text);
  Publish(EventId_LoadLevelById, *id);
}

void UICheatPage::OnRefreshLevel() {
  const LevelData* level = GameManager::CurrentLevel();
  // Without a level or its row the label keeps its last text.
  if (!level || !level->Cfg()) return;
  Require<Label>("LevelLabel")
      .SetText(fmt::format("Id=>{}({})order=>{}", level->Cfg()->id, level->Cfg()->cfgIndex,
                           Saved<PlayerSaveData>().levelIndex));
}

}  // namespace Tolvan
