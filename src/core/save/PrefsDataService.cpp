#include "core/save/PrefsDataService.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Preferences.h"

namespace Tolvan {
namespace {

struct Batch {
  std::vector<Ref<BaseData>> Datas;
  float timer = 0;
};

Preferences& Store() { return Service<Preferences>(); }

RecordFields StoredFields(BaseData& record, bool& isModify) {
  RecordFields fields = record.Fields();
  fields.insert(fields.begin(), {"IsModify", &isModify});
  if (auto* key = record.PrimaryKey()) fields.insert(fields.begin(), {"ID", &key->value});
  return fields;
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
  if (!key.empty()) Store().SetString(key, RecordJson::Write(StoredFields(record, isModify)));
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
  bool dropped = false;
  if (const auto mistyped = RecordJson::Read(json, StoredFields(record, dropped)); !mistyped.empty()) {
    Log::Error("in the save record {}, these members are damaged and start fresh: {}", key, fmt::join(mistyped, ", "));
    Store().KeepDamaged(key, text);
  }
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
