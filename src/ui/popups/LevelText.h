#pragma once

#include <string>

#include "core/flow/GameManager.h"

namespace Tolvan {

// One of the current level's texts in the player's language: `LevelText(&Game_LevelCfg::completeDes)`. Empty, and
// logged, without a level.
inline std::string LevelText(std::string Game_LevelCfg::*member) {
  const LevelData* level = GameManager::CurrentLevel();
  if (!level) Log::Error("a popup needs the current level, and there is none");
  if (!level || !level->Cfg()) return {};
  return LocalizeUtils::GetLocalizeText(level->Cfg()->*member, GameManager::curLanguage());
}

}  // namespace Tolvan
