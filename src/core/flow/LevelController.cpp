// Building the model, and the questions it answers. The rules that change progress are in LevelProgress.cpp.
#include "core/flow/LevelController.h"

#include <algorithm>

#include "bridge/config/QRVConfig.h"
#include "core/config/ConfigData.h"
#include "core/events/PubSubManager.h"
#include "core/save/DataSaveManager.h"

namespace Tolvan {
namespace {

constexpr std::string_view kFirstPackId = "10001";

// None for a table that is not loaded.
template <class Row>
std::span<Row> RowsOf() {
  auto* table = ConfigData::Table<Row>();
  return table ? table->Rows() : std::span<Row>();
}

template <class Row>
void CopyOverLevelTable() {
  const auto source = RowsOf<Row>();
  const auto target = RowsOf<Game_LevelCfg>();
  // The shorter side sets the count: 80 source rows over 100 leave the last 20 as they were. Rows
  // are overwritten in place, so pointers to them stay valid but read the new contents.
  std::copy_n(source.begin(), std::min(source.size(), target.size()), target.begin());
}

}  // namespace

// The order matters: the packs are built from the tables and the seeded record, and ChecklockTime
// runs last because it walks the finished packs.
void LevelController::Init() {
  auto& completeIds = Saved<LevelSaveData>().completeIds;
  if (completeIds.empty()) completeIds[kFirstPackId]["0"] = static_cast<int>(LevelState::UnPlay);
  for (const Game_PackCfg& row : RowsOf<Game_PackCfg>()) BuildPack(row);
  SubscribeRules();

  const auto& player = Saved<PlayerSaveData>();
  ResetLevelCfg(player.isFirstPlay != 0 ? player.levelIndex : QRVConfig::data().levelRandomIndex);
  if (packList.empty())
    Log::Error("there is no pack of levels");
  else
    CurrentPackData = *packList.front();
  ChecklockTime();
}

// Index counts the rows of the whole level table, packIndex only those of this pack: if ten rows
// of another pack come first, this pack's first level gets Index 10 and packIndex 0. Levels sit
// behind unique_ptr, so pointers to them survive the growth of the vector.
void LevelController::BuildPack(const Game_PackCfg& row) {
  PackData& pack = *packList.emplace_back(std::make_unique<PackData>(row.id));
  pack.index = static_cast<int>(packList.size()) - 1;
  auto& levels = packDic[&pack];
  for (int index = 0; const Game_LevelCfg& levelRow : RowsOf<Game_LevelCfg>()) {
    if (levelRow.packId == pack.Id) {
      LevelData& level = *levels.emplace_back(std::make_unique<LevelData>(index));
      level.Init(levelRow.id);
      level.packIndex = pack.levelCount++;
    }
    ++index;
  }
  RestoreStates(pack);
}

// Takes the stored states, and opens the level after the last one passed, for this run only.
void LevelController::RestoreStates(PackData& pack) {
  auto& completeIds = Saved<LevelSaveData>().completeIds;
  const std::string packKey = std::to_string(pack.Id);
  // With none passed, lastPassed + 1 is 0, the first level.
  int lastPassed = -1;
  for (LevelData* level : GetLevelList(pack)) {
    const std::string key = std::to_string(level->Cfg()->cfgIndex);
    if (!completeIds.contains(packKey)) completeIds[packKey][key] = static_cast<int>(LevelState::Locked);
    // The save reads back no state that no level has.
    if (const int* stored = completeIds[packKey].Find(key)) level->levelState = static_cast<LevelState>(*stored);
    // A skipped or failed level counts as passed here. The states Complete, UnComplete, Locked
    // give a lastPassed of 1, so the level at position 2 is opened below.
    if (level->levelState == LevelState::UnComplete || level->levelState == LevelState::Complete) {
      ++pack.completeLevelCount;
      lastPassed = level->packIndex;
    }
  }

  // Without the first test, a row with a levelCount of 0 would leave here, as -1 >= -1 holds, and
  // an empty pack would go unlogged.
  if (lastPassed >= 0 && lastPassed >= pack.Cfg()->levelCount - 1) return;
  if (LevelData* next = LevelAt(pack, lastPassed + 1)) {
    next->levelState = LevelState::UnPlay;
    next->isFirstFinish = true;
  } else {
    Log::Error("the pack {} has {} levels, but its row says {}", pack.Id, pack.levelCount, pack.Cfg()->levelCount);
  }
}

// OnCompleteLevel and OnLevelFail are not subscribed because GameManager calls them itself when it
// gets those messages.
void LevelController::SubscribeRules() {
  Subscribe(EventId_PlayPackData, this, &LevelController::OnSetPackData);
  Subscribe(EventId_PlayLevelData, this, &LevelController::OnSetLevelData);
  Subscribe(EventId_LevelHpChange, this, &LevelController::OnLevelHpChange);
  Subscribe(EventId_StartNextLevel, this, &LevelController::StartNextLevel);
  Subscribe(EventId_SkipLevel, this, &LevelController::OnSkipLevel);
  Subscribe(EventId_BoxChange, this, &LevelController::OnBoxChange);
  Subscribe(EventId_MedalCountChange, this, &LevelController::OnMedalChange);
  Subscribe(EventId_LoadLevelById, this, &LevelController::LoadLevelById);
  Subscribe(EventId_UnlockAllLevel, this, &LevelController::UnlockAllLevel);
  Subscribe(EventId_AdShowTips, this, &LevelController::OnCheckTips);
  Subscribe(EventId_AdShowAnswer, this, &LevelController::OnCheckAnswer);
  Subscribe(EventId_UnlockOneLevel, this, &LevelController::UnlockOneLevel);
}

// Any other index copies nothing and is only stored. Init passes the stored index back in for a
// returning player, which applies the same order again.
void LevelController::ResetLevelCfg(int index) {
  if (index == 2) CopyOverLevelTable<Game_Level2Cfg>();
  if (index == 3) CopyOverLevelTable<Game_Level3Cfg>();
  if (index == 4) CopyOverLevelTable<Game_Level4Cfg>();
  Saved<PlayerSaveData>().levelIndex = index;
}

// Packs are found by address, so a copy of a pack gives an empty list and a log entry.
std::vector<LevelData*> LevelController::GetLevelList(const PackData& pack) const {
  std::vector<LevelData*> levels;
  if (const auto entry = packDic.find(&pack); entry != packDic.end())
    for (const auto& level : entry->second) levels.push_back(level.get());
  else
    Log::Error("错误，没有这个关卡数据.");
  return levels;
}

// Compares the total over all packs, not this pack's own: with an unlockCount of 20, a total of 19
// keeps it shut and 20 opens it.
bool LevelController::IsPackUnlock(const PackData& pack) const {
  const Game_PackCfg* row = pack.Cfg();
  return row && Saved<LevelSaveData>().completeLevelCount >= row->unlockCount;
}

// Counts only Complete, whereas the pack's completeLevelCount from RestoreStates also takes in
// skipped and failed levels.
int LevelController::GetUnlockCount(const PackData& pack) const {
  return static_cast<int>(std::ranges::count(GetLevelList(pack), LevelState::Complete, &LevelData::levelState));
}

bool LevelController::IsPackComplete(const PackData& pack) const {
  const Game_PackCfg* row = pack.Cfg();
  return row && GetUnlockCount(pack) >= row->unlockCount;
}

bool LevelController::CanGoNextLevel(bool& nextPackLocked) const {
  if (!HasCurrentLevel() || !CurrentLevelData->isFirsPlay) return false;
  nextPackLocked = false;
  if (FollowingInPack()) return true;
  const PackData* next = NextPack();
  if (!next) return false;
  // Lets the caller tell two refusals apart: true means that a pack follows but is still locked,
  // false that there is none.
  nextPackLocked = !IsPackUnlock(*next);
  return !nextPackLocked;
}

bool LevelController::CanShowRate() const {
  return !Saved<PlayerSaveData>().isShowRate &&
         Saved<LevelSaveData>().completeLevelCount >= QRVConfig::data().rate_show;
}

bool LevelController::HasCurrentLevel() const {
  if (CurrentLevelData && CurrentPackData) return true;
  Log::Error("there is no current {}", CurrentLevelData ? "pack" : "level");
  return false;
}

// The position must not be negative, since the cast would turn it into a huge index; callers pass
// 0 or more.
LevelData* LevelController::LevelAt(const PackData& pack, int position) const {
  const auto levels = GetLevelList(pack);
  return position < std::ssize(levels) ? levels[static_cast<size_t>(position)] : nullptr;
}

// Uses both current references unchecked, so callers ask HasCurrentLevel first.
LevelData* LevelController::FollowingInPack() const {
  return LevelAt(CurrentPackData, CurrentLevelData->packIndex + 1);
}

// A current pack that is not in packDic is treated as the first, which makes the second pack the
// answer.
PackData* LevelController::NextPack() const {
  const size_t current = packDic.contains(CurrentPackData.Get()) ? static_cast<size_t>(CurrentPackData->index) : 0;
  return current + 1 < packList.size() ? packList[current + 1].get() : nullptr;
}

}  // namespace Tolvan
