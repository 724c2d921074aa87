/*
 * Stores the pointer's world position in tarPos before telling the event's own listeners.
 */
#include "mechanics/strokes/DrawLineItem.h"

#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(DrawLineItem);

void DrawLineItem::Report(const Event<Vec2>& listeners) {
  tarPos = Service<Input>().PointerWorldPosition();
  listeners(tarPos);
}

}  // namespace Tolvan
