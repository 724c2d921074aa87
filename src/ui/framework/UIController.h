#pragma once

#include <map>

#include "ui/framework/UIData.h"

namespace Tolvan {

// The page table.
class UIController {
 public:
  void Init();
  // The first row of an id stays.
  void Register(UIData row);
  // Logs and gives null for an id that is not in the table.
  UIData* GetUIData(int id);

 private:
  std::map<int, UIData> uiMap;
};

}  // namespace Tolvan
