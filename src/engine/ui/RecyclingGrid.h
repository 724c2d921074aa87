#pragma once

#include <algorithm>

#include "engine/ui/RecyclingList.h"

namespace Engine {

// A recycling list with several cells to a row, filled from the left; the columns are centred as a whole.
class RecyclingGrid : public RecyclingList {
 public:
  static void Describe(ClassInfo& info);

  // Template fields. Call Relayout() after changing one.
  int columns = 3;
  float columnWidth = 100;
  float columnSpacing = 0;

 protected:
  int Columns() const override { return std::max(columns, 1); }
  float ColumnX(int column) const override;
};

}  // namespace Engine
