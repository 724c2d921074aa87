#include "mechanics/drag/DragItem.h"

#include "engine/animation/Tween.h"
#include "mechanics/movers/UIRandomMovement.h"

namespace Tolvan {

REGISTER_COMPONENT(DragItem);
REGISTER_COMPONENT(DragItemToPosition);

void SlideHome(Node& node, Vec2 home) { Tweens::Move(node, home, 0.2f).Ease(Ease::Linear); }

void DragItem::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("returnBackAuto", &DragItem::returnBackAuto);
}

bool DragItem::IsInArea(const Node& rect, float minX, float maxX, float minY, float maxY) {
  return Rect{{minX, minY}, {maxX, maxY}}.Contains(rect.anchoredPosition);
}

void DragItem::SetOrgPos(Vec2 pos, bool isReturnBackAuto) {
  orgPos = pos;
  returnBackAuto = isReturnBackAuto;
}

void DragItem::PlayAnimation() {
  if (auto* wander = Find<UIRandomMovement>()) wander->StartMove();
}

void DragItem::OnPointerDown(const PointerEvent& event) {
  orgPos = GetNode().Position();
  if (auto* wander = Find<UIRandomMovement>()) wander->StopMove();
  pointerDownCB(event);
}

void DragItem::OnDrag(const PointerEvent& event) {
  // The dragging finger rather than the first one, which may be holding something else.
  tarPos = event.WorldPosition();
  Follow(tarPos);
  onDragCB(event);
}

void DragItem::OnEndDrag(const PointerEvent& event) {
  onEndDragCB(event);
  if (returnBackAuto) ResetPosition();
}

}  // namespace Tolvan
