/*
 * Turns the button's pointer events into callbacks, noting the point in `tarPos` before a press or
 * drag step is reported.
 */
#include "mechanics/pairs/PressBtnFour.h"

namespace Tolvan {

REGISTER_COMPONENT(PressBtnFour);

void PressBtnFour::OnCreate() { onClick.Add({this, &PressBtnFour::OnClickFunction}); }

void PressBtnFour::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  tarPos = event.WorldPosition();
  onClickPointerCb(tarPos, event);
}

void PressBtnFour::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  // A release that ends a drag is left to OnEndDrag, but a cancelled one reports here even while
  // dragging.
  if (event.cancelled || !event.dragging) onLetGoCB();
}

void PressBtnFour::OnDrag(const PointerEvent& event) {
  tarPos = event.WorldPosition();
  onDragCB(tarPos, event);
}

}  // namespace Tolvan
