#pragma once

#include "core/config/ConfigRows.h"

namespace Tolvan {

// One pack of levels at run time.
class PackData : public Object {
 public:
  explicit PackData(int id) : Id(id) {}
  // Its row; null, and logged, if there is none.
  const Game_PackCfg* Cfg() const { return cfg ? cfg : cfg = GetCfg(); }
  const Game_PackCfg* GetCfg() const;

  // Its row's id.
  int Id;
  int completeLevelCount = 0;
  int levelCount = 0;
  // Its place in the pack table.
  int index = 0;

 private:
  mutable const Game_PackCfg* cfg = nullptr;
};

}  // namespace Tolvan
