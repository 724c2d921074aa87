/*
 * Adds a piece's index to the fields its base component describes.
 */
#include "mechanics/drag/MaskItem.h"

namespace Tolvan {

REGISTER_COMPONENT(MaskItem);

void MaskItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("index", &MaskItem::index);
}

}  // namespace Tolvan
