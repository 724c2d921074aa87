/*
 * Registers the pack list and describes its inherited row height as "cellSize".
 */
#include "ui/items/AScrollView.h"

namespace Tolvan {

REGISTER_COMPONENT(AScrollView);

void AScrollView::Describe(ClassInfo& info) {
  RecyclingList::Describe(info);
  info.Field("cellSize", &AScrollView::rowHeight);
}

}  // namespace Tolvan
