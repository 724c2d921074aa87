#pragma once

#include "core/config/ConfigRows.h"
#include "core/config/TConfig.h"

// The configuration tables of this run.
namespace Tolvan {
inline namespace GameConfig {
namespace ConfigData {

// Loads what start-up needs, then runs the callback; at once if that is done already. A table that fails ends the game.
void Step1(Callback<> callback);
// Loads the sign-in and shop tables in the same way. One that fails is only logged.
void Step2(Callback<> callback);

// Where the table of that row type is kept; empty until it has loaded.
template <class Row>
std::optional<TConfig<Row>>& Slot() {
  return Service<std::optional<TConfig<Row>>>();
}
// Null until it has loaded.
template <class Row>
TConfig<Row>* Table() {
  return Slot<Row>() ? &*Slot<Row>() : nullptr;
}
// Null, and logged, when the table or the row is missing.
template <class Row>
const Row* FindRow(int id) {
  if (const auto* table = Table<Row>()) return table->GetById(id, true);
  Log::Error("the table {} is not loaded", Row::kName);
  return nullptr;
}

inline auto* game_dailysigin() { return Table<Game_DailySiginCfg>(); }
inline auto* game_level2() { return Table<Game_Level2Cfg>(); }
inline auto* game_level3() { return Table<Game_Level3Cfg>(); }
inline auto* game_level4() { return Table<Game_Level4Cfg>(); }
inline auto* game_level() { return Table<Game_LevelCfg>(); }
inline auto* game_pack() { return Table<Game_PackCfg>(); }
inline auto* game_shop() { return Table<Game_ShopCfg>(); }
inline auto* localization_text_en() { return Table<Localization_Text_EnCfg>(); }
inline auto* localization_text_jp() { return Table<Localization_Text_JpCfg>(); }
inline auto* localization_text_kr() { return Table<Localization_Text_KrCfg>(); }
inline auto* localization_text_tw() { return Table<Localization_Text_TwCfg>(); }
inline auto* localization_text_zh() { return Table<Localization_Text_ZhCfg>(); }

}  // namespace ConfigData
}  // namespace GameConfig
}  // namespace Tolvan
