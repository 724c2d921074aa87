/*
 * Finds a level's row by Id, for Cfg to cache.
 */
#include "core/flow/LevelData.h"

#include "core/config/ConfigData.h"

namespace Tolvan {

const Game_LevelCfg* LevelData::GetCfg() const { return ConfigData::FindRow<Game_LevelCfg>(Id); }

}  // namespace Tolvan
