/*
 * Hands each press to the listener together with this junction, so one handler can serve several;
 * the point comes from the input service, not from the event.
 */
#include "mechanics/pen/LinePointItem.h"

#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(LinePointItem);

void LinePointItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("groupIndexs", &LinePointItem::groupIndexs);
  info.Field("segmentList", &LinePointItem::segmentList);
  info.Field("uiSplineList", &LinePointItem::uiSplineList);
}

void LinePointItem::OnPointerDown(const PointerEvent& /*event*/) {
  tarPos = Service<Input>().PointerWorldPosition();
  onPointerDown(tarPos, *this);
}

}  // namespace Tolvan
