#include "ui/items/AGridView.h"

#include "ui/items/LevelItem.h"

namespace Tolvan {

REGISTER_COMPONENT(AGridView);

void AGridView::UpdateContents(const std::vector<LevelData*>& list) {
  levels.assign(list.begin(), list.end());
  SetCount(static_cast<int>(levels.size()));
}

void AGridView::UpdateSelection(int index) {
  if (context.SelectedIndex == index) return;
  context.SelectedIndex = index;
  Refresh();
}

void AGridView::ScrollTo(int index, float duration, Ease ease, Alignment alignment) {
  UpdateSelection(index);
  // From far away only the last stretch is scrolled, or every icon on the way would be loaded for a blur.
  if (!CellOf(index)) {
    const bool below = index / Columns() * (rowHeight + rowSpacing) > Offset().y;
    RecyclingGrid::JumpTo(index, GetAlignment(below ? Alignment::Lower : Alignment::Upper));
  }
  RecyclingGrid::ScrollTo(index, duration, ease, GetAlignment(alignment));
}

void AGridView::JumpTo(int index, Alignment alignment) {
  UpdateSelection(index);
  RecyclingGrid::JumpTo(index, GetAlignment(alignment));
}

void AGridView::SetUpCell(Node& cell) { cell.Require<LevelItem>().Initialize(context); }

void AGridView::ShowItem(Node& cell, int index) { cell.Require<LevelItem>().UpdateContent(index, levels.at(index)); }

void AGridView::SetMeasure(float& measure, float value) {
  measure = value;
  Relayout();
}

}  // namespace Tolvan
