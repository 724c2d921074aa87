/*
 * Turns finger movement into a change of one side of a rectangle: each drag step goes to the
 * subclass's Pull, which passes an amount to Lengthen.
 */
#include "mechanics/drag/StretchDrags.h"

#include <algorithm>
#include <utility>

namespace Tolvan {

REGISTER_COMPONENT(ChangeImageSizeByMouse);
REGISTER_COMPONENT(ChangeImageSizeXByMouse);
REGISTER_COMPONENT(ChangeImageSizeXByMouseTwo);

void StretchDrag::Init(float least, float most) {
  min = least;
  max = most;
  targetRect = GetNode();
  orignSize = targetRect->Size();
}

// std::exchange hands back the previous finger position while storing the new one, so the steps
// add up to the whole way.
void StretchDrag::OnDrag(const PointerEvent& event) { Pull(event.position - std::exchange(pulledTo_, event.position)); }

void StretchDrag::OnEndDrag(const PointerEvent& event) {
  isEnd = true;
  onEndDragCB(event);
}

// The other side goes back to its size at Init. std::clamp is undefined when min exceeds max,
// hence the early return.
void StretchDrag::Lengthen(Side side, float amount) {
  if (!targetRect || min > max) return;
  Vec2 size = orignSize;
  size[side] = std::clamp(targetRect->Size()[side] + amount, min, max);
  targetRect->SetSize(size);
}

void ChangeImageSizeByMouse::OnFrame() {
  constexpr float kShrinkPerFrame = 6;
  if (isEnd && targetRect && targetRect->Size().y > orignSize.y) targetRect->sizeDelta.y -= kShrinkPerFrame;
}

}  // namespace Tolvan
