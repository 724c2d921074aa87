#include "core/save/PrefsDataService.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/platform/Preferences.h"

namespace Tolvan {
namespace {

struct Batch {
  std::vector<Ref<BaseData>> Datas;
  float timer = 0;
};

Preferences& Store() { return Service<Preferences>(); }

// What is written of a record, or read into it. `id` stands for the key's value, so that reading never changes it.
RecordFields StoredFields(BaseData& record, bool& isModify, int* id) {
  RecordFields fields = record.Fields();
  fields.insert(fields.begin(), {"IsModify", &isModify});
  if (id) fields.insert(fields.begin(), {"ID", id});
  return fields;
}

// The ID in a key made of the record's type name and a number; otherwise the ID the record has.
int AskedId(BaseData& record, std::string_view key) {
  int id = record.PrimaryKey()->value;
  if (key.starts_with(record.TypeName())) {
    key.remove_prefix(record.TypeName().size());
    int parsed = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), parsed);
    if (error == std::errc() && end == key.data() + key.size()) id = parsed;
  }
  return id;
}

// Reads the damaged members from the record in the last good store, where it holds them well. Returns the names of
// those it does not, which keep their fresh values.
std::vector<std::string_view> ReadFromPrevious(const std::string& key, const RecordFields& fields,
                                               const std::vector<std::string_view>& damaged) {
  const auto previous = Store().PreviousString(key);
  const Json json = previous ? Json::parse(*previous, nullptr, false) : Json();
  if (!json.is_object()) return damaged;
  RecordFields wanted;
  for (const RecordField& field : fields)
    if (std::ranges::find(damaged, field.name) != damaged.end()) wanted.push_back(field);
  const auto stillDamaged = RecordJson::Read(json, wanted);
  std::vector<std::string_view> fresh;
  for (const std::string_view name : damaged)
    if (!json.contains(name) || std::ranges::find(stillDamaged, name) != stillDamaged.end()) fresh.push_back(name);
  return fresh;
}

}  // namespace

std::string PrefsDataService::GetTablekey(BaseData& record) {
  if (const auto* key = record.PrimaryKey()) return fmt::format("{}{}", record.TypeName(), key->value);
  Log::Error("{}-No PrimaryKey in Class", record.TypeName());
  return {};
}

void PrefsDataService::UpdateData(BaseData& record) {
  const std::string key = GetTablekey(record);
  bool isModify = record.IsModify();
  if (auto* id = record.PrimaryKey())
    Store().SetString(key, RecordJson::Write(StoredFields(record, isModify, &id->value)));
}

void PrefsDataService::RemoveData(BaseData& record) { DeleteData(GetTablekey(record)); }

bool PrefsDataService::IsDataExit(const std::string& key) { return Store().HasKey(key); }

void PrefsDataService::DeleteData(const std::string& key) { Store().DeleteKey(key); }

void PrefsDataService::SaveDatas() { Store().Flush(); }

bool PrefsDataService::ReadInto(BaseData& record, const std::string& key) {
  if (!IsDataExit(key)) return false;
  const std::string text = Store().GetString(key);
  Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    Store().KeepDamaged(key, text);
    const auto previous = Store().PreviousString(key);
    json = previous ? Json::parse(*previous, nullptr, false) : Json();
    if (!json.is_object()) {
      Log::Error("the save record {} is damaged and starts fresh", key);
      return false;
    }
    Log::Error("the save record {} is damaged: it is read from the last good store instead", key);
  }
  // The record goes back under the key it came from, whatever ID its text claims.
  auto* primaryKey = record.PrimaryKey();
  const int asked = primaryKey ? AskedId(record, key) : 0;
  int stored = asked;
  bool dropped = false;
  const RecordFields fields = StoredFields(record, dropped, primaryKey ? &stored : nullptr);
  const auto mistyped = RecordJson::Read(json, fields);
  const auto fresh = mistyped.empty() ? mistyped : ReadFromPrevious(key, fields, mistyped);
  if (fresh.size() < mistyped.size()) {
    std::vector<std::string_view> recovered;
    std::ranges::copy_if(mistyped, std::back_inserter(recovered),
                         [&](std::string_view name) { return std::ranges::find(fresh, name) == fresh.end(); });
    Log::Error("in the save record {}, these members are damaged and are read from the last good store: {}", key,
               fmt::join(recovered, ", "));
  }
  if (!fresh.empty())
    Log::Error("in the save record {}, these members are damaged and start fresh: {}", key, fmt::join(fresh, ", "));
  if (stored != asked) Log::Error("the save record {} holds the damaged ID {}, which is ignored", key, stored);
  if (primaryKey) primaryKey->value = asked;
  if (!mistyped.empty() || stored != asked) Store().KeepDamaged(key, text);
  return true;
}

void PrefsDataService::AutoUpdateData(BaseData& record) {
  if (!record.IsModify()) Service<Batch>().Datas.emplace_back(record);
}

void PrefsDataService::Update(float seconds) {
  float& timer = Service<Batch>().timer;
  timer += seconds;
  if (timer <= 1) return;
  timer -= 1;
  UpdateDataList();
}

void PrefsDataService::UpdateDataList() {
  for (auto& queue = Service<Batch>().Datas; !queue.empty(); queue.pop_back()) {
    if (!queue.back()) continue;
    UpdateData(*queue.back());
    queue.back()->Saved();
  }
}

}  // namespace Tolvan
