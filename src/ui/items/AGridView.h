#pragma once

#include "core/flow/LevelData.h"
#include "engine/ui/RecyclingGrid.h"
#include "ui/framework/SelectingList.h"

namespace Tolvan {

// A scrolling grid of levels, one LevelItem for each that is in view.
class AGridView final : public SelectingList<RecyclingGrid, LevelData> {
 public:
  // The template's root carries a LevelItem.
  void SetItem(std::shared_ptr<const Template> cell) { cellTemplate = std::move(cell); }
  void ScrollTo(int index, float duration, Ease ease, Alignment alignment);

  void SetSpacingY(float value) { SetMeasure(rowSpacing, value); }
  void SetSpacingX(float value) { SetMeasure(columnSpacing, value); }
  Node& CellContainer() const { return content; }
};

}  // namespace Tolvan
