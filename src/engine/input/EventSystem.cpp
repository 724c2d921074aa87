/*
 * Turns the frame's finger changes into calls on component handlers, one shared Gesture per finger
 * from press to lift. Each step first finishes clicks left waiting, then applies the changes, then
 * follows the gestures still going, and sends the wheel last. Handlers run in the middle of all
 * this and may switch the system off, which cancels every gesture; so the code looks at `over`
 * again after sending, before it goes on with a gesture.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/ui/HitTest.h"

namespace Engine {
namespace {

struct NewestEventSystem {
  Ref<EventSystem> system;
};

template <class Handler>
Handler* Running(Component& component) {
  return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// A running DragHandler decides alone: if it does not want the drag, the component is passed over
// even if it also handles the beginning or the end.
bool TakesDrags(Component& component) {
  if (const auto* handler = Running<DragHandler>(component)) return handler->WantsDrag();
  return Running<BeginDragHandler>(component) || Running<EndDragHandler>(component);
}

template <class Test>
Node* NearestWhere(Node* node, Test test) {
  for (; node; node = node->Parent())
    for (const auto& component : node->Components())
      if (test(*component)) return node;
  return nullptr;
}

template <class Handler>
Node* Nearest(const Ref<Node>& from) {
  return NearestWhere(from.Get(), Running<Handler>);
}

// The event is a copy and the components a snapshot, since handlers change both.
template <class Handler, class... Extra>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&, Extra...), PointerEvent event,
          Extra... extra) {
  if (!node) return;
  std::vector<Component*> components;
  for (const auto& component : node->Components()) components.push_back(component.get());
  // Running is asked just before each call, so a component that an earlier handler switched off
  // hears nothing.
  for (Component* component : components)
    if (Handler* handler = Running<Handler>(*component)) Guarded([&] { (handler->*method)(event, extra...); });
}

}  // namespace

REGISTER_COMPONENT(EventSystem);

EventSystem* EventSystem::Current() {
  const auto* newest = World::Current().FindService<NewestEventSystem>();
  return newest ? newest->system.Get() : nullptr;
}

bool EventSystem::IsBlocked() { return !Current() || !Current()->IsRunning(); }

bool EventSystem::IsAboutToClick(const Node& node) const {
  return std::ranges::any_of(gestures_, [&](const auto& gesture) {
    return gesture->clickTarget == &node && Nearest<ClickHandler>(gesture->event.underPointer) == &node;
  });
}

void EventSystem::OnCreate() {
  Service<NewestEventSystem>().system = this;
  Service<Input>();  // Joins the phase first, so that its changes are this frame's.
  World::Current().On(Phase::Input, {this, &EventSystem::Step});
}

void EventSystem::OnDeactivate() {
  // While the world ends, no handler is told of cancelled gestures.
  if (World::Current().IsEnding()) return;
  while (!gestures_.empty()) Cancel(*std::shared_ptr(gestures_.front()));
}

void EventSystem::Step() {
  const auto working = [this] { return Current() == this && IsRunning(); };
  const Input& input = Service<Input>();
  clickedThisFrame_ = false;
  // Clicks that waited go before this frame's changes, so they get the frame's one click first.
  // Release erases from gestures_, hence the loop over a copy.
  for (const auto snapshot = gestures_; const auto& gesture : snapshot)
    if (gesture->lifted) Release(*gesture);
  for (const auto& change : input.FingerChanges())
    if (working()) Apply(change);
  // Also for a finger at rest: things move under it.
  for (const auto snapshot = gestures_; const auto& gesture : snapshot) Follow(*gesture);
  if (working() && input.Wheel() != 0) TurnWheel(input);
}

void EventSystem::Apply(const Input::FingerChange& change) {
  using Kind = Input::FingerChange::Kind;
  if (change.kind == Kind::Press) return Press(change.finger, change.position);
  // A lifted gesture waiting for its click keeps its finger number, which a new press may already
  // use again; changes belong to the new one.
  const auto place =
      std::ranges::find_if(gestures_, [&](const auto& g) { return !g->lifted && g->event.finger == change.finger; });
  if (place == gestures_.end()) return;
  const auto gesture = *place;
  // A move only stores the position. Follow acts on it at the end of the step, so several moves in
  // one frame make one drag step.
  gesture->event.position = change.position;
  if (change.kind == Kind::Release) Release(*gesture);
  if (change.kind == Kind::Cancel) Cancel(*gesture);
}

void EventSystem::Press(int finger, Vec2 point) {
  const auto gesture = gestures_.emplace_back(std::make_shared<Gesture>());
  PointerEvent& event = gesture->event;
  event.finger = finger;
  event.position = event.pressPosition = gesture->lastSeen = point;
  event.pressed = HitTest(point);
  Hover(*gesture, event.pressed.Get());
  if (gesture->over) return;
  // Set before the down event goes out, so that if its handler blocks input, Cancel can still send
  // the matching up.
  gesture->upTarget = Nearest<PointerUpHandler>(event.pressed);
  gesture->clickTarget = Nearest<ClickHandler>(event.pressed);
  Send(Nearest<PointerDownHandler>(event.pressed), &PointerDownHandler::OnPointerDown, event);
  // Chosen after the down event, so a handler can still change its mind about wanting the drag.
  gesture->dragTarget = NearestWhere(event.pressed.Get(), TakesDrags);
}

void EventSystem::Follow(Gesture& gesture) {
  if (!gesture.over) Hover(gesture, HitTest(gesture.event.position));
  if (!gesture.over) Drag(gesture);
}

// Enter and exit targets are tracked apart, since the nearest handlers of each may be different
// nodes. Moving between two children of one handling node sends nothing, as the target stays the
// same. A null hit leaves both.
void EventSystem::Hover(Gesture& gesture, Node* hit) {
  gesture.event.underPointer = hit;
  const Ref<Node> left = std::exchange(gesture.exitTarget, Nearest<PointerExitHandler>(hit));
  if (left != gesture.exitTarget) Send(left, &PointerExitHandler::OnPointerExit, gesture.event);
  const Ref<Node> entered = std::exchange(gesture.enterTarget, Nearest<PointerEnterHandler>(hit));
  if (entered != gesture.enterTarget && !gesture.over)
    Send(gesture.enterTarget, &PointerEnterHandler::OnPointerEnter, gesture.event);
}

void EventSystem::Drag(Gesture& gesture) {
  PointerEvent& event = gesture.event;
  if (!gesture.dragTarget || event.position == gesture.lastSeen) return;
  // The movement held back under the threshold goes to no step: a slow drag must not add up to one brisk swipe.
  const Vec2 moved = event.position - std::exchange(gesture.lastSeen, event.position);
  // Measured from the press, and exactly 10 is not yet a drag. Pressed at x = 100 and seen at 106,
  // then 112, the drag begins at 112 with a delta of 6, not 12. Once begun, it goes on even back
  // near the press.
  if (!event.dragging && glm::distance(event.position, event.pressPosition) <= kDragThreshold) return;
  event.delta = moved;
  if (!std::exchange(event.dragging, true)) {
    // From here on lifting the finger cannot click.
    gesture.clickTarget = nullptr;
    event.dragged = gesture.dragTarget;
    Send(event.dragged, &BeginDragHandler::OnBeginDrag, event);
  }
  if (!gesture.over) Send(event.dragged, &DragHandler::OnDrag, event);
}

void EventSystem::Release(Gesture& gesture) {
  // The last movement gets its drag step and its hover before the finger goes up.
  Follow(gesture);
  if (gesture.over) return;
  PointerEvent& event = gesture.event;
  const auto clicks = [&] {
    return gesture.clickTarget && gesture.clickTarget == Nearest<ClickHandler>(event.underPointer);
  };
  gesture.lifted = true;
  // The whole release waits, the up event too. With two fingers lifted over buttons in one frame,
  // the second sends its up and click in the next.
  if (clicks() && std::exchange(clickedThisFrame_, true)) return;
  // Emptied before sending, so a handler that blocks input here does not bring a second up through
  // Cancel.
  Send(std::exchange(gesture.upTarget, nullptr), &PointerUpHandler::OnPointerUp, event);
  // Asked again, since the up handlers may have stopped the click handler.
  if (!gesture.over && clicks()) Send(gesture.clickTarget, &ClickHandler::OnPointerClick, event);
  if (!gesture.over && event.dragging) Send(Nearest<DropHandler>(event.underPointer), &DropHandler::OnDrop, event);
  if (gesture.over) return;
  // Off the list before the end of drag is sent, or a handler that blocks input would have this
  // drag cancelled as well as ended.
  Forget(gesture);
  Send(event.dragged, &EndDragHandler::OnEndDrag, event);
  Hover(gesture, nullptr);
}

void EventSystem::Cancel(Gesture& gesture) {
  Forget(gesture);
  gesture.event.cancelled = true;
  Send(gesture.upTarget, &PointerUpHandler::OnPointerUp, gesture.event);
  Send(gesture.event.dragged, &DragHandler::OnDragCancelled, gesture.event);
  Hover(gesture, nullptr);
}

// Erasing drops the list's share of the gesture, so callers must hold their own for as long as
// they use it.
void EventSystem::Forget(Gesture& gesture) {
  gesture.over = true;
  std::erase_if(gestures_, [](const auto& entry) { return entry->over; });
}

void EventSystem::TurnWheel(const Input& input) {
  PointerEvent event;
  event.position = input.PointerPosition();
  event.underPointer = HitTest(event.position);
  Send(Nearest<WheelHandler>(event.underPointer), &WheelHandler::OnWheel, event, input.Wheel());
}

}  // namespace Engine
