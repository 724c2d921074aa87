#pragma once

#include "core/flow/LevelData.h"
#include "core/save/DataSaveManager.h"

// Keeps a level's hp and its entry in the save in step.
namespace Tolvan {

inline void RefillHp(LevelData& level) {
  level.ResetHp();
  if (int* stored = Saved<LevelSaveData>().levelHps.Find(std::to_string(level.Id))) *stored = level.hp;
}

// An unsolved level goes on with the hp it was left with; any other starts full.
inline void PrepareHp(LevelData& level) {
  if (level.levelState != LevelState::UnPlay) return RefillHp(level);
  auto& stored = Saved<LevelSaveData>().levelHps;
  const std::string key = std::to_string(level.Id);
  if (!stored.contains(key)) stored[key] = LevelData::kFullHp;
  level.SetHp(stored[key]);
}

}  // namespace Tolvan
