/*
 * Finds texts by table and key for the selected locale. Tables are loaded through Assets when
 * first asked for and kept until the locale changes.
 */
#include "engine/assets/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace Engine {

StringTable::StringTable(const std::string& json) { nlohmann::json::parse(json).get_to(entries_); }

const std::string* StringTable::Find(const std::string& key) const {
  const auto entry = entries_.find(key);
  return entry == entries_.end() ? nullptr : &entry->second;
}

void Localization::SelectLocale(std::string locale) {
  if (locale == locale_) return;
  locale_ = std::move(locale);
  // This destroys the tables, so pointers got from Table or Find must be fetched again. Listeners
  // are told afterwards and already see the new locale.
  tables_.clear();
  tablesChanged();
}

const StringTable* Localization::Table(const std::string& name) {
  const auto [entry, isNew] = tables_.try_emplace(name);
  // A failed load leaves a null entry, which is returned here without another try until the locale
  // changes.
  if (!isNew) return entry->second.get();
  if (const auto file = Assets::Load<TextAsset>(fmt::format("Localization/{}-{}", name, locale_))) {
    try {
      entry->second = std::make_unique<StringTable>(file->text);
    } catch (const nlohmann::json::exception& error) {
      Log::Error("cannot load \"{}\": {}", file->Address(), error.what());
    }
  }
  return entry->second.get();
}

}  // namespace Engine
