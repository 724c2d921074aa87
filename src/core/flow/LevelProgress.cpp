// The rules of LevelController that change the player's progress.
#include <algorithm>

#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/analytics/GameTrackEventConfig.h"
#include "core/Utils.h"
#include "core/config/ConfigData.h"
#include "core/events/PubSubManager.h"
#include "core/flow/LevelController.h"
#include "core/save/DataSaveManager.h"

namespace Tolvan {
namespace {

constexpr int kMostBoxes = 99;
constexpr int kMostMedals = 10;

LevelSaveData& Progress() { return Saved<LevelSaveData>(); }

// What the record knows a level by. The level must have a row, as all the model's own do.
std::string KeyOf(const LevelData& level) { return std::to_string(level.Cfg()->cfgIndex); }

// Looks up without adding entries, unlike the brackets in Record; null means the record holds no
// state for this level.
const int* StoredState(int packId, const LevelData& level) {
  auto* states = Progress().completeIds.Find(std::to_string(packId));
  return states ? states->Find(KeyOf(level)) : nullptr;
}

void Record(int packId, const LevelData& level, LevelState state) {
  Progress().completeIds[std::to_string(packId)][KeyOf(level)] = static_cast<int>(state);
}

// Keeps model and record in step; where levelState is set alone, the save does not learn of it.
void SetState(int packId, LevelData& level, LevelState state) {
  level.levelState = state;
  Record(packId, level, state);
}

// Takes the level off the list of those that lock again.
void KeepOpen(const LevelData& level) { std::erase(Progress().tempUnlockIds, KeyOf(level)); }

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

}  // namespace

void LevelController::OnCompleteLevel(LevelData& level) {
  const Game_LevelCfg* row = level.Cfg();
  if (!row) return;
  // This test and the next need the states from before the win, so they come ahead of SetState.
  // Replaying a solved level adds nothing to the total.
  if (level.levelState != LevelState::Complete) ++Progress().completeLevelCount;
  const int* stored = StoredState(row->packId, level);
  if (!stored || *stored != static_cast<int>(LevelState::Complete)) {
    level.isFirstFinish = true;
    for (const auto& pack : packList)
      if (pack->Id == row->packId) ++pack->completeLevelCount;
  }
  SetState(row->packId, level, LevelState::Complete);
  level.ResetHp();
  ++CurrentPlayLevelCount;
  // A level solved while it was open only for the day stays open afterwards.
  KeepOpen(level);
  // Has to follow the rise of the total, which IsPackUnlock reads: if the next pack asks for 20,
  // the twentieth solved level can open its first level at once.
  UnlockNextLevel();
}

// Goes on from the current level to the next in its pack, or else to the first of the next pack if
// that is unlocked. Only a Locked level is changed, so one already played keeps its state.
void LevelController::UnlockNextLevel() {
  if (HasCurrentLevel()) {
    const PackData* pack = CurrentPackData.Get();
    LevelData* next = FollowingInPack();
    if (!next) {
      pack = NextPack();
      if (pack && IsPackUnlock(*pack)) next = LevelAt(*pack, 0);
    }
    if (next && next->levelState == LevelState::Locked) {
      SetState(pack->Id, *next, LevelState::UnPlay);
      KeepOpen(*next);
    }
  }
  // Published even if nothing was opened, because OnCompleteLevel and OnSkipLevel leave the saving
  // of their own changes to it.
  Publish(EventId_SaveAllData);
}

void LevelController::OnLevelFail() {
  if (!HasCurrentLevel() || !CurrentLevelData->Cfg()) return;
  ++CurrentPlayLevelCount;
  // Only an open, unplayed level changes on failure and opens the next; a solved one keeps
  // Complete.
  if (CurrentLevelData->levelState == LevelState::UnPlay) {
    SetState(CurrentPackData->Id, CurrentLevelData, LevelState::UnComplete);
    UnlockNextLevel();
  }
  Publish(EventId_SaveAllData);
}

void LevelController::OnLevelHpChange(int delta) {
  if (!CurrentLevelData) return;
  LevelData& level = CurrentLevelData;
  // Hp stays within 0 and 5: at 1, a change of -2 gives 0 and reports the failure; at 5, a change
  // of +1 has no effect.
  level.SetHp(std::clamp(level.hp + delta, 0, LevelData::kFullHp));
  if (level.hp == 0) Publish(EventId_LevelFail);
  // Keyed by Id, whereas completeIds is keyed by cfgIndex.
  Progress().levelHps[std::to_string(level.Id)] = level.hp;
}

void LevelController::OnSkipLevel(LevelData& level) {
  const Game_LevelCfg* row = level.Cfg();
  if (!row) return;
  level.ResetHp();
  // A solved level keeps Complete when skipped, and a Locked one stays Locked.
  if (level.levelState == LevelState::UnPlay || level.levelState == LevelState::UnComplete)
    SetState(row->packId, level, LevelState::UnComplete);
  UnlockNextLevel();
}

void LevelController::StartNextLevel() {
  if (!HasCurrentLevel()) return;
  PackData* pack = CurrentPackData.Get();
  LevelData* next = FollowingInPack();
  if (!next) {
    if (NextPack()) pack = NextPack();  // After the last pack, that one starts over.
    next = LevelAt(*pack, 0);
  }
  if (!next) return Log::Error("the pack {} has no level to go on with", pack->Id);

  CurrentPackData = pack;
  CurrentLevelData = next;
  if (next->levelState == LevelState::Locked) next->levelState = LevelState::UnPlay;
  if (!StoredState(pack->Id, *next)) Record(pack->Id, *next, LevelState::UnPlay);
  // Has to follow the change from Locked to UnPlay, or a level just opened would pass for a replay
  // and CanGoNextLevel would refuse to go on.
  next->isFirsPlay = next->levelState == LevelState::UnPlay;
  Publish(EventId_LoadNewLevel, next);
  Publish(EventId_SaveAllData);
}

void LevelController::LoadLevelById(int id) {
  for (const auto& pack : packList) {
    const auto levels = GetLevelList(*pack);
    const auto match = std::ranges::find(levels, id, [](const LevelData* level) { return level->Cfg()->id; });
    if (match == levels.end()) continue;
    CurrentPackData = *pack;
    CurrentLevelData = *match;
    break;
  }
  // An unknown id leaves the current level as it was, and that one is loaded again.
  if (HasCurrentLevel()) Publish(EventId_LoadNewLevel, CurrentLevelData);
}

void LevelController::UnlockOneLevel(LevelData& level) {
  const Game_LevelCfg* row = level.Cfg();
  if (!row) return;
  if (level.levelState == LevelState::Locked) SetState(row->packId, level, LevelState::UnPlay);
  // Makes the unlock last, even for a level that UnlockAllLevel had opened only for the day.
  KeepOpen(level);
  Publish(EventId_SaveAllData);
}

void LevelController::UnlockAllLevel() {
  if (auto* table = ConfigData::game_level()) Progress().completeLevelCount = static_cast<int>(table->Rows().size());
  auto& temporary = Progress().tempUnlockIds;
  temporary.clear();
  for (const auto& pack : packList) {
    for (LevelData* level : GetLevelList(*pack)) {
      // Levels already open stay off the list, so ChecklockTime will not lock them later.
      if (level->levelState != LevelState::Locked) continue;
      SetState(pack->Id, *level, LevelState::UnPlay);
      if (!Contains(temporary, KeyOf(*level))) temporary.push_back(KeyOf(*level));
    }
  }
  auto& player = Saved<PlayerSaveData>();
  player.levelAdCount = 0;
  player.lastUnlockTime = Utils::GetSystemTime();
  Publish(EventId_SaveAllData);
}

void LevelController::ChecklockTime() {
  const std::string& unlocked = Saved<PlayerSaveData>().lastUnlockTime;
  // A launch on the day of the unlock gives a difference of 0 and keeps the levels open; the day
  // after gives 1 and locks them.
  if (unlocked.empty() || Utils::DateDiff(unlocked, Utils::GetSystemDay()) < 1) return;
  // Emptying the list while taking it locks these levels once, not again at each later launch.
  const auto expired = std::exchange(Progress().tempUnlockIds, {});
  for (const auto& pack : packList)
    for (LevelData* level : GetLevelList(*pack))
      if (Contains(expired, KeyOf(*level))) LockLevel(*pack, *level);
  if (!expired.empty()) Publish(EventId_SaveAllData);
}

void LevelController::LockLevel(const PackData& pack, LevelData& level) {
  SetState(pack.Id, level, LevelState::Locked);
}

void LevelController::OnCheckTips() { NotePurchase(Progress().levelTips); }

void LevelController::OnCheckAnswer() { NotePurchase(Progress().lelveAnswers); }

void LevelController::NotePurchase(std::vector<int>& bought) const {
  const Game_LevelCfg* row = HasCurrentLevel() ? CurrentLevelData->Cfg() : nullptr;
  // Noted as cfgIndex plus one, so cfgIndex 0 is stored as 1; a repeat adds no second entry.
  if (row && !Contains(bought, row->cfgIndex + 1)) bought.push_back(row->cfgIndex + 1);
}

void LevelController::OnBoxChange(int change) {
  Progress().boxCount = std::clamp(Progress().boxCount + change, 0, kMostBoxes);
  // Gaining a single box starts the medal count over.
  if (change == 1) Progress().medalCount = 0;
  GameTrackEvent::TrackEvent(change > 0 ? GameTrackEventConfig::bonus_get : GameTrackEventConfig::bonus_cost);
  Publish(EventId_SaveAllData);
}

void LevelController::OnMedalChange(int change) {
  Progress().medalCount = std::clamp(Progress().medalCount + change, 0, kMostMedals);
  // Losing medals is saved but sends no event.
  if (change > 0) GameTrackEvent::TrackEvent(GameTrackEventConfig::medal_get);
  Publish(EventId_SaveAllData);
}

}  // namespace Tolvan
