/*
 * Carries a drag from press to release and tells it from a tap. OnPointerDown starts AwaitTap, and
 * OnBeginDrag raises the flag that tells this routine the touch became a drag. Meanwhile OnDrag
 * hands the finger's world point to Follow, and OnEndDrag may slide the node back to `orgPos`,
 * which Pressed saved.
 */
#include "mechanics/drag/DragItem.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "mechanics/movers/UIRandomMovement.h"

namespace Tolvan {
namespace {

// The nearest clickable thing at or above what was pressed takes a tap, unless it is a button with nothing to do.
bool TapIsTaken(const Node* pressed) {
  // The first running click handler on the way up decides. If that is a disabled button, the
  // answer is no, and its parents are not asked.
  for (const Node* node = pressed; node; node = node->Parent())
    for (const auto& component : node->Components()) {
      if (!component->IsRunning() || !dynamic_cast<const ClickHandler*>(component.get())) continue;
      const auto* button = dynamic_cast<const Button*>(component.get());
      return !button || (button->interactable && !button->onClick.IsEmpty());
    }
  return false;
}

bool IsDown(int finger) {
  return std::ranges::any_of(Service<Input>().Touches(), [finger](const Touch& touch) {
    return touch.finger == finger && touch.phase != TouchPhase::Ended;
  });
}

}  // namespace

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
  // The flag and the watch left by an earlier press are cleared before the new watch starts, or
  // they could decide this touch.
  dragBegun_ = false;
  touchAnswer.Stop(*this);
  StopRoutine(tapWatch_);
  tapWatch_ = RunRoutine(AwaitTap(event.pressed, event.finger));
  Pressed(event);
}

void DragItem::OnBeginDrag(const PointerEvent& event) {
  dragBegun_ = true;
  touchAnswer.Stop(*this);
  DragBegun(event);
}

Routine DragItem::AwaitTap(Ref<Node> pressed, int finger) {
  do co_await NextFrame();
  while (!dragBegun_ && IsDown(finger));
  // Checked only after the wait, because input may have been blocked or the component stopped
  // while the finger was down.
  if (dragBegun_ || EventSystem::IsBlocked() || !IsRunning() || TapIsTaken(pressed.Get())) co_return;
  touchAnswer.Wiggle(*this);
}

void DragItem::Pressed(const PointerEvent& event) {
  orgPos = GetNode().Position();
  if (auto* wander = Find<UIRandomMovement>()) wander->StopMove();
  // Called last, so a home that the handler sets with SetOrgPos replaces the one saved above.
  pointerDownCB(event);
}

void DragItem::OnDrag(const PointerEvent& event) {
  // The dragging finger rather than the first one, which may be holding something else.
  tarPos = event.WorldPosition();
  // The node moves before the report, so the handler sees it in its new place.
  Follow(tarPos);
  onDragCB(event);
}

void DragItem::OnEndDrag(const PointerEvent& event) {
  onEndDragCB(event);
  if (returnBackAuto) ResetPosition();
}

}  // namespace Tolvan
