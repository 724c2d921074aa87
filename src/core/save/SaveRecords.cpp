/*
 * Ties the members of each save record to the keys they are stored under, and builds an empty
 * record from its name. Each table points into the very object it was asked of, so it must not
 * outlive that object, and a load through it writes straight into the members.
 */
#include "core/save/SaveRecords.h"

namespace Tolvan {

RecordFields PlayerSaveData::Fields() {
  return {{"coin", &coin},
          {"openMusic", &openMusic},
          {"openVibrate", &openVibrate},
          {"hp", &hp},
          {"isFirstPlay", &isFirstPlay},
          {"isChoseLevel", &isChoseLevel},
          {"levelIndex", &levelIndex},
          {"levelAdCount", &levelAdCount},
          {"isShowRate", &isShowRate},
          {"lastUnlockTime", &lastUnlockTime}};
}

RecordFields LevelSaveData::Fields() {
  // Each level's state, from Locked 0 to Complete 3.
  return {{"completeIds", &completeIds, {0, 3}},
          {"levelHps", &levelHps},
          {"tempUnlockIds", &tempUnlockIds},
          {"levelTips", &levelTips},
          {"lelveAnswers", &lelveAnswers},
          {"boxCount", &boxCount},
          {"completeLevelCount", &completeLevelCount},
          {"medalCount", &medalCount}};
}

RecordFields DailySiginSaveData::Fields() {
  return {{"day", &day}, {"siginTime", &siginTime}, {"siginState", &siginState}};
}

// Names must match exactly, case included. The result is never null, so a caller can't detect an
// unknown name by a null check.
std::unique_ptr<BaseData> SaveDataFactory::Create(std::string_view name) {
  if (name == PlayerSaveData::kName) return std::make_unique<PlayerSaveData>();
  if (name == LevelSaveData::kName) return std::make_unique<LevelSaveData>();
  if (name == DailySiginSaveData::kName) return std::make_unique<DailySiginSaveData>();
  return std::make_unique<BaseData>();
}

}  // namespace Tolvan
