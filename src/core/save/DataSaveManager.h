#pragma once

#include "core/Singleton.h"
#include "core/save/SaveRecords.h"

namespace Tolvan {

// Holds the live save records for the run, and stores them all on EventId_SaveAllData.
class DataSaveManager : public Singleton<DataSaveManager> {
 public:
  static constexpr std::string_view PlayerSaveData = Tolvan::PlayerSaveData::kName;
  static constexpr std::string_view LevelSaveData = Tolvan::LevelSaveData::kName;
  static constexpr std::string_view DailySiginSaveData = Tolvan::DailySiginSaveData::kName;

  // Once, at start-up.
  void LoadData();
  // The same object every time; a fresh one for a name that is not live yet.
  BaseData& GetData(std::string_view name);
  template <class Record>
  Record& GetData() {
    return static_cast<Record&>(GetData(Record::kName));
  }
  // Does nothing before LoadData, so that fresh records never replace stored ones that were not read.
  void SaveData();
  void SaveData(std::string_view name, const Object* obj);

 private:
  static constexpr int USER_DEFAULT_ID = 0;

  OrderedMap<std::unique_ptr<BaseData>> allDatas;
  bool loaded = false;
};

// The live record of a type: `Saved<PlayerSaveData>().coin`.
template <class Record>
Record& Saved() {
  return DataSaveManager::instance().GetData<Record>();
}

}  // namespace Tolvan
