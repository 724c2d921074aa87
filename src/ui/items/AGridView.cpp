#include "ui/items/AGridView.h"

namespace Tolvan {

REGISTER_COMPONENT(AGridView);

void AGridView::ScrollTo(int index, float duration, Ease ease, Alignment alignment) {
  // From far away only the last stretch is scrolled, or every icon on the way would be loaded for a blur.
  if (!CellOf(index)) {
    const bool below = index / Columns() * (rowHeight + rowSpacing) > Offset().y;
    RecyclingGrid::JumpTo(index, GetAlignment(below ? Alignment::Lower : Alignment::Upper));
  }
  SelectingList::ScrollTo(index, duration, ease, alignment);
}

}  // namespace Tolvan
