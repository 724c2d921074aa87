/*
 * Stores the finger's world point at each drag step, then reports it.
 */
#include "mechanics/press/PressDragButtons.h"

namespace Tolvan {

REGISTER_COMPONENT(PressBtnTwo);
REGISTER_COMPONENT(PressBtnThree);

void PressBtnTwo::OnDrag(const PointerEvent& event) {
  tarPos = event.WorldPosition();
  onDragCB(tarPos);
}

void PressBtnThree::OnDrag(const PointerEvent& event) {
  tarPos = event.WorldPosition();
  // `oriPos` is still (0, 0) if no click came before.
  onDragCB(tarPos, oriPos);
}

}  // namespace Tolvan
