#pragma once

#include <functional>

#include "core/assets/AdrResManager.h"
#include "core/config/TConfig.h"
#include "core/save/RecordJson.h"

namespace Tolvan::ConfigReader {

std::string AddressOf(std::string_view tableName);
// Fills one new row for each in the table's text. Throws if the text is malformed.
void ParseRows(std::string_view tableName, const std::string& text, const std::function<RecordFields()>& addRow);

// Nothing, and logged, if the text is malformed.
template <class Row>
std::optional<TConfig<Row>> Parse(const std::string& text) {
  try {
    std::vector<Row> rows;
    ParseRows(Row::kName, text, [&] { return rows.emplace_back().Fields(); });
    TConfig<Row> table;
    table.InitMap(std::move(rows));
    return table;
  } catch (const std::exception& error) {
    Log::Error("cannot read {}: {}", AddressOf(Row::kName), error.what());
    return std::nullopt;
  }
}

// Loads the table of that row type and runs one of the two callbacks.
template <class Row>
void Init(Callback<TConfig<Row>> loaded, Callback<> failed) {
  const auto parse = [loaded, failed](const std::shared_ptr<TextAsset>& asset) {
    auto table = Parse<Row>(asset->text);
    Guarded([&] { table ? loaded(std::move(*table)) : failed(); });
    AdrResManager::Release(AddressOf(Row::kName));
  };
  AdrResManager::LoadAssetAsync<TextAsset>(AddressOf(Row::kName), {loaded.Owner(), parse}, failed);
}

}  // namespace Tolvan::ConfigReader
