/*
 * Looks the row up afresh on each call; Cfg() keeps one that was found.
 */
#include "core/flow/PackData.h"

#include "core/config/ConfigData.h"

namespace Tolvan {

const Game_PackCfg* PackData::GetCfg() const { return ConfigData::FindRow<Game_PackCfg>(Id); }

}  // namespace Tolvan
