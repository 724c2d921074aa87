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

// The value at the place, if each step there is a member of an object.
template <class AnyJson>
AnyJson* MemberAt(AnyJson& json, const JsonPlace& place) {
  if (place.empty()) return &json;
  AnyJson* parent = MemberAt(json, place.parent_pointer());
  if (!parent || !parent->is_object()) return nullptr;
  const auto member = parent->find(place.back());
  return member == parent->end() ? nullptr : &*member;
}

// Puts each damaged value as the last good store has it, where it has it, and leaves out the others; an element of a
// list stays as it is, since its place in the list says nothing of which element it was. Returns the places taken
// from that store.
std::vector<JsonPlace> Mend(Json& json, const std::string& key, const std::vector<JsonPlace>& damaged) {
  const auto previous = Store().PreviousString(key);
  const Json earlier = previous ? Json::parse(*previous, nullptr, false) : Json();
  std::vector<JsonPlace> taken;
  for (const JsonPlace& place : damaged) {
    Json* parent = MemberAt(json, place.parent_pointer());
    if (!parent || !parent->is_object()) continue;
    if (const Json* before = MemberAt(earlier, place)) {
      (*parent)[place.back()] = *before;
      taken.push_back(place);
    } else {
      parent->erase(place.back());
    }
  }
  return taken;
}

// The places of the first that are not among the second.
std::vector<JsonPlace> Without(const std::vector<JsonPlace>& places, const std::vector<JsonPlace>& others) {
  std::vector<JsonPlace> rest;
  std::ranges::copy_if(places, std::back_inserter(rest),
                       [&](const JsonPlace& place) { return std::ranges::find(others, place) == others.end(); });
  return rest;
}

std::string Names(const std::vector<JsonPlace>& places) {
  std::vector<std::string> names;
  std::ranges::transform(places, std::back_inserter(names), RecordJson::NameOf);
  return fmt::format("{}", fmt::join(names, ", "));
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
  const auto damaged = RecordJson::Read(json, fields);
  std::vector<JsonPlace> mended, lost;
  if (!damaged.empty()) {
    const auto taken = Mend(json, key, damaged);
    // Read again, over what the first reading took: what is left out keeps its fresh value, or is no entry.
    const auto stillDamaged = RecordJson::Read(json, fields);
    mended = Without(taken, stillDamaged);
    lost = Without(damaged, taken);
    std::ranges::copy(Without(stillDamaged, lost), std::back_inserter(lost));
  }
  if (!mended.empty())
    Log::Error("in the save record {}, these values are damaged and are read from the last good store: {}", key,
               Names(mended));
  if (!lost.empty())
    Log::Error("in the save record {}, these values are damaged and are left out: {}", key, Names(lost));
  if (stored != asked) Log::Error("the save record {} holds the damaged ID {}, which is ignored", key, stored);
  if (primaryKey) primaryKey->value = asked;
  if (!damaged.empty() || stored != asked) Store().KeepDamaged(key, text);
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
