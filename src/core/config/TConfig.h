#pragma once

#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Prelude.h"

namespace Tolvan {

// A table of rows in file order, which can be searched by id. Rows stay where they are for the run.
template <class T>
class TConfig {
 public:
  // Throws if an id repeats.
  void InitMap(std::vector<T> rows) {
    configDataAdapter = std::move(rows);
    dict.clear();
    for (size_t index = 0; const T& row : configDataAdapter)
      if (!dict.emplace(row.id, index++).second) throw Error("{} has the id {} twice", T::kName, row.id);
  }

  std::span<T> Rows() { return configDataAdapter; }
  const T& GetByIndex(int index) const { return configDataAdapter.at(static_cast<size_t>(index)); }
  // Null when there is no such row, which `showTip` logs.
  const T* GetById(int id, bool showTip = true) const {
    if (const auto entry = dict.find(id); entry != dict.end()) return &configDataAdapter[entry->second];
    if (showTip) Log::Error("{0} 不存在当前 id:{1}", T::kName, id);
    return nullptr;
  }

  // A key keeps the first index it was given.
  void MapByString(const std::string& key, int index) { dict2.emplace(key, index); }
  const T* GetById(const std::string& key) const { return dict2.contains(key) ? &GetByIndex(dict2.at(key)) : nullptr; }

 private:
  std::vector<T> configDataAdapter;
  std::unordered_map<int, size_t> dict;
  std::map<std::string, int> dict2;
};

}  // namespace Tolvan
