/*
 * Adds evenly spaced columns to the recycling list.
 */
#include "engine/ui/RecyclingGrid.h"

namespace Engine {

void RecyclingGrid::Describe(ClassInfo& info) {
  RecyclingList::Describe(info);
  info.Field("columns", &RecyclingGrid::columns);
  info.Field("columnWidth", &RecyclingGrid::columnWidth);
  info.Field("columnSpacing", &RecyclingGrid::columnSpacing);
}

// Measured from the content's middle: three columns 110 apart lie at -110, 0 and 110.
float RecyclingGrid::ColumnX(int column) const {
  return (column - (Columns() - 1) / 2.f) * (columnWidth + columnSpacing);
}

}  // namespace Engine
