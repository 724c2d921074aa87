#pragma once

#include <vector>

#include "core/flow/LevelData.h"
#include "engine/ui/RecyclingGrid.h"
#include "ui/items/GridContext.h"

namespace Tolvan {

// A scrolling grid of levels, one LevelItem for each that is in view.
class AGridView final : public RecyclingGrid {
 public:
  // Where in the viewport a cell comes to stand.
  enum class Alignment { Upper, Middle, Lower };
  static float GetAlignment(Alignment alignment) { return static_cast<float>(alignment) / 2; }

  // The template's root carries a LevelItem.
  void SetItem(std::shared_ptr<const Template> cell) { cellTemplate = std::move(cell); }
  void OnCellClicked(Callback<int> callback) { context.OnCellClicked = std::move(callback); }
  void UpdateContents(const std::vector<LevelData*>& list);

  void UpdateSelection(int index);
  void ScrollTo(int index, float duration, Ease ease, Alignment alignment);
  void JumpTo(int index, Alignment alignment);

  void SetPaddingTop(float value) { SetMeasure(paddingTop, value); }
  void SetPaddingBottom(float value) { SetMeasure(paddingBottom, value); }
  void SetSpacingY(float value) { SetMeasure(rowSpacing, value); }
  void SetSpacingX(float value) { SetMeasure(columnSpacing, value); }
  Node& CellContainer() const { return content; }

 private:
  void SetUpCell(Node& cell) override;
  void ShowItem(Node& cell, int index) override;
  void SetMeasure(float& measure, float value);

  GridContext context;
  std::vector<Ref<LevelData>> levels;
};

}  // namespace Tolvan
