/*
 * Registers the component and describes its label and image references; it has no behaviour of its
 * own.
 */
#include "ui/items/MatchItem.h"

namespace Tolvan {

REGISTER_COMPONENT(MatchItem);

void MatchItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("Txt_name", &MatchItem::Txt_name);
  info.Field("Img_icon", &MatchItem::Img_icon);
  info.Field("Txt_count", &MatchItem::Txt_count);
}

}  // namespace Tolvan
