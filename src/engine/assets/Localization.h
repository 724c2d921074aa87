#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Callback.h"

namespace Engine {

// The texts of one locale by key.
class StringTable {
 public:
  StringTable() = default;
  // From a flat JSON object of texts; throws if it is anything else.
  explicit StringTable(const std::string& json);

  // Null when there is no such entry.
  const std::string* Find(const std::string& key) const;

 private:
  std::unordered_map<std::string, std::string> entries_;
};

// The selected locale ("tw", "kr", "jp" or "en", which it starts on) and its string tables, which are the assets
// "Localization/<table>-<locale>.json".
class Localization : public Object {
 public:
  const std::string& Locale() const { return locale_; }
  void SelectLocale(std::string locale);

  // Loaded on first use. Null, and logged once, when it cannot be.
  const StringTable* Table(const std::string& name);

  // The tables have been replaced by those of another locale.
  Event<> tablesChanged;

 private:
  std::string locale_ = "en";
  std::map<std::string, std::unique_ptr<StringTable>> tables_;
};

}  // namespace Engine
