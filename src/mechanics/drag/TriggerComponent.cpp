/*
 * Forwards each stay contact twice, so both kinds of handler can be set together.
 */
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

REGISTER_COMPONENT(TriggerComponent);

void TriggerComponent::OnTriggerStay(Collider& other) {
  triggerStayCb(other);
  triggerStayCb1(other, *this);
}

}  // namespace Tolvan
