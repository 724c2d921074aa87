/*
 * Reads the three stored records into live ones and writes all live ones back when asked. A record
 * is created on its first request, whether by loading or by other code.
 */
#include "core/save/DataSaveManager.h"

#include "core/events/PubSubManager.h"
#include "core/save/PrefsDataService.h"

namespace Tolvan {

void DataSaveManager::LoadData() {
  // A second call would subscribe twice and read old values over the progress made since.
  if (std::exchange(loaded, true)) return;
  Subscribe(EventId_SaveAllData, this, [this] { SaveData(); });
  for (std::string_view name : {PlayerSaveData, LevelSaveData, DailySiginSaveData}) {
    const bool cameBack = PrefsDataService::ReadInto(GetData(name), fmt::format("{}{}", name, USER_DEFAULT_ID));
    if (cameBack && name == PlayerSaveData) GetData<Tolvan::PlayerSaveData>().isFirstPlay = 1;
  }
}

BaseData& DataSaveManager::GetData(std::string_view name) {
  auto& record = allDatas[name];
  if (!record) record = SaveDataFactory::Create(name);
  return *record;
}

void DataSaveManager::SaveData() {
  if (!loaded) return;
  for (const auto& [name, record] : allDatas) record->SaveData();
}

void DataSaveManager::SaveData(std::string_view name, const Object* obj) {
  // Uses Find rather than GetData, so that saving a name that is not live creates no record.
  if (const auto* record = allDatas.Find(name)) (*record)->SaveData(obj);
}

}  // namespace Tolvan
