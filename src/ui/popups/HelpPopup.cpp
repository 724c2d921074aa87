/*
 * Unlocks a level's tip or answer for a rewarded ad, with purchases kept in the save as lists of
 * level numbers. IsBought looks the current level up in them, Buy adds to them, and Show publishes
 * the request for the text.
 */
#include "ui/popups/HelpPopup.h"

#include "bridge/analytics/GameTrackEvent.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "ui/framework/AButton.h"

namespace Tolvan {
namespace {

// What the save knows a level's tip and answer by.
int NumberOf(const LevelData* level) { return level && level->Cfg() ? level->Cfg()->cfgIndex + 1 : 0; }

// Returns a reference into the save itself, so an added number changes the record, but a save must
// still be requested.
std::vector<int>& Purchases(bool ofTips) {
  auto& record = Saved<LevelSaveData>();
  return ofTips ? record.levelTips : record.lelveAnswers;
}

}  // namespace

bool HelpPopup::IsBought(Help help) {
  return std::ranges::count(Purchases(help == Help::Tip), NumberOf(GameManager::CurrentLevel())) > 0;
}

void HelpPopup::Show(Help help) { Publish(help == Help::Tip ? EventId_ShowTips : EventId_ShowAnswer); }

void HelpPopup::Buy(Help help) {
  // The level is held from before the ad, since another may be current when the reward comes. The
  // callback does not use the popup itself, so the purchase counts even if that has closed; only
  // showing the text depends on `stillOpen`.
  ShowRewardAd([help, level = Ref<LevelData>(GameManager::CurrentLevel())](bool stillOpen) {
    const bool isTip = help == Help::Tip;
    if (level == GameManager::CurrentLevel()) {
      Publish(isTip ? EventId_AdShowTips : EventId_AdShowAnswer);
    } else if (const int number = NumberOf(level.Get()); std::ranges::count(Purchases(isTip), number) == 0) {
      // The level model would credit the level that the player has moved on to.
      Purchases(isTip).push_back(number);
      Publish(EventId_SaveAllData);
    }
    if (stillOpen) Show(help);
    GameTrackEvent::TrackLevelEvent(isTip ? GameTrackEventConfig::level_tips1ad : GameTrackEventConfig::level_tips2ad,
                                    level.Get());
  });
}

void HelpPopup::WireClose(std::string_view path) { PopIn(Wire(path, {this, &HelpPopup::Close}), 0.12f); }

}  // namespace Tolvan
