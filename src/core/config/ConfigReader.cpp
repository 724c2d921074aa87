/*
 * Turns a table's name into its asset address and the name of its array, and the table's JSON text
 * into rows, filled through field bindings that the caller supplies.
 */
#include "core/config/ConfigReader.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace Tolvan {
namespace {

// "Game_LevelCfg" keeps its rows under "game_level".
std::string ArrayMemberOf(std::string_view tableName) {
  // A name without "Cfg" is kept whole, since substr takes npos as "to the end". "Game_PackCfg"
  // gives "game_pack".
  std::string member(tableName.substr(0, tableName.rfind("Cfg")));
  for (char& letter : member) letter = static_cast<char>(std::tolower(letter));
  return member;
}

}  // namespace

std::string ConfigReader::AddressOf(std::string_view tableName) {
  return fmt::format("Assets/Adr/Config/{}.json", tableName);
}

void ConfigReader::ParseRows(std::string_view tableName, const std::string& text,
                             const std::function<RecordFields()>& addRow) {
  const Json table = Json::parse(text);
  const std::string member = ArrayMemberOf(tableName);
  const auto rows = table.find(member);
  if (rows == table.end() || !rows->is_array()) throw Error("it has no array \"{}\"", member);
  for (const Json& row : *rows) {
    if (!row.is_object()) throw Error("the row {} is no object", row.dump());
    // addRow runs before the row is checked, so after a throw the caller may hold a partly filled
    // row and must drop them all.
    if (const auto mistyped = RecordJson::Read(row, addRow()); !mistyped.empty())
      throw Error("\"{}\" has the wrong type in the row {}", RecordJson::NameOf(mistyped.front()), row.dump());
  }
}

}  // namespace Tolvan
