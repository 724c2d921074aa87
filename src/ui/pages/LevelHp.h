#pragma once

#include "core/flow/LevelData.h"
#include "core/save/DataSaveManager.h"

// Keeps a level's hp and its entry in the save in step.
namespace Tolvan {

inline void RefillHp(LevelData& level) {
  level.ResetHp();
  if (int* stored = Saved<LevelSaveData>().levelHps.Find(std::to_string(level.Id))) *stored = level.hp;
}

// An unsolved level goes on with the hp it was left with, which is at least 1 since it would have failed at 0; any
// other starts full.
inline void PrepareHp(LevelData& level) {
  if (level.levelState != LevelState::UnPlay) return RefillHp(level);
  auto& stored = Saved<LevelSaveData>().levelHps;
  const std::string key = std::to_string(level.Id);
  if (!stored.contains(key)) stored[key] = LevelData::kFullHp;
  if (stored[key] < 1 || stored[key] > LevelData::kFullHp) {
    Log::Error("the save gives level {} {} hp, which no level has: it starts with all", level.Id, stored[key]);
    stored[key] = LevelData::kFullHp;
  }
  level.SetHp(stored[key]);
}

}  // namespace Tolvan
