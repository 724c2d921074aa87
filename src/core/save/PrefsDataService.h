#pragma once

#include <memory>
#include <string>

#include "core/save/BaseData.h"

// Keeps records in the preference store, each as JSON text under a key of its own.
namespace Tolvan::PrefsDataService {

// The type's name followed by the record's ID. Empty, and logged, for a type without a key.
std::string GetTablekey(BaseData& record);

void UpdateData(BaseData& record);
inline void InsertData(BaseData& record) { UpdateData(record); }
void RemoveData(BaseData& record);
bool IsDataExit(const std::string& key);
void DeleteData(const std::string& key);
// Writes the store to disk now.
void SaveDatas();

// Fills a fresh record from the text under that key; false if there is none or it is no JSON object. A member of the
// wrong type is read from the last good store, and keeps its fresh value where that has none. The record's ID is the
// one in the key: a stored ID that differs is ignored. Damage of any kind is logged, and the text is kept beside the
// store.
bool ReadInto(BaseData& record, const std::string& key);

template <class T>
std::unique_ptr<T> GetData(const std::string& key) {
  auto record = std::make_unique<T>();
  ReadInto(*record, key);
  return record;
}
template <class T>
std::unique_ptr<T> GetData(const T& record, const std::string& primaryKeyValue) {
  return GetData<T>(std::string(record.TypeName()) + primaryKeyValue);
}

// --- The batched write: records queue up and are stored once a second.

void AutoUpdateData(BaseData& record);
void Update(float seconds);
void UpdateDataList();
inline void UpdateAll() { UpdateDataList(); }

}  // namespace Tolvan::PrefsDataService
