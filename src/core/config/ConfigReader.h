/*
 * Loads a configuration table asynchronously and turns it into a searchable TConfig, with the row
 * type choosing the asset through its kName. Init requests the text asset, Parse lets ParseRows
 * fill a vector of rows and passes it to InitMap, and the result goes to a callback. Standard
 * exceptions thrown while parsing end in Parse, which turns them into an empty optional.
 */
#pragma once

#include <functional>

#include "core/assets/AdrResManager.h"
#include "core/config/ConfigRows.h"
#include "core/config/TConfig.h"
#include "core/save/RecordJson.h"

namespace Tolvan {
namespace ConfigReader {

std::string AddressOf(std::string_view tableName);
// Fills one new row for each in the table's text. Throws if the text is malformed.
void ParseRows(std::string_view tableName, const std::string& text, const std::function<RecordFields()>& addRow);

// Nothing, and logged, if the text is malformed.
template <class Row>
std::optional<TConfig<Row>> Parse(const std::string& text) {
  try {
    std::vector<Row> rows;
    // Fields() points into the newest row, and the next emplace_back may move the whole vector.
    // Each set of pointers must therefore be used up before another row is added, as ParseRows
    // does.
    ParseRows(Row::kName, text, [&] { return rows.emplace_back().Fields(); });
    TConfig<Row> table;
    // A repeated id throws here, so it costs the whole table and not just one row.
    table.InitMap(std::move(rows));
    return table;
  } catch (const std::exception& error) {
    Log::Error("cannot read {}: {}", AddressOf(Row::kName), error.what());
    return std::nullopt;
  }
}

template <class T>
struct Of {
  using Row = T;

  // Loads the table of that row type and runs one of the two callbacks.
  static void Init(Callback<TConfig<Row>> loaded, Callback<> failed = {}) {
    const auto parse = [loaded, failed](const std::shared_ptr<TextAsset>& asset) {
      auto table = Parse<Row>(asset->text);
      Guarded([&] { table ? loaded(std::move(*table)) : failed(); });
      AdrResManager::Release(AddressOf(Row::kName));
    };
    // `failed` is passed on twice: here for the load itself, and inside `parse` for text that
    // could not be read.
    AdrResManager::LoadAssetAsync<TextAsset>(AddressOf(Row::kName), {loaded.Owner(), parse}, failed);
  }
};

}  // namespace ConfigReader

inline namespace GameConfig {

using Game_Level2CfgReader = ConfigReader::Of<Game_Level2Cfg>;
using Game_Level3CfgReader = ConfigReader::Of<Game_Level3Cfg>;
using Game_Level4CfgReader = ConfigReader::Of<Game_Level4Cfg>;
using Game_LevelCfgReader = ConfigReader::Of<Game_LevelCfg>;
using Game_PackCfgReader = ConfigReader::Of<Game_PackCfg>;
using Localization_Text_EnCfgReader = ConfigReader::Of<Localization_Text_EnCfg>;
using Localization_Text_JpCfgReader = ConfigReader::Of<Localization_Text_JpCfg>;
using Localization_Text_KrCfgReader = ConfigReader::Of<Localization_Text_KrCfg>;
using Localization_Text_TwCfgReader = ConfigReader::Of<Localization_Text_TwCfg>;
using Localization_Text_ZhCfgReader = ConfigReader::Of<Localization_Text_ZhCfg>;
using Game_DailySiginCfgReader = ConfigReader::Of<Game_DailySiginCfg>;
using Game_ShopCfgReader = ConfigReader::Of<Game_ShopCfg>;
using Localization_TextCfgReader = ConfigReader::Of<Localization_TextCfg>;

}  // namespace GameConfig
}  // namespace Tolvan
