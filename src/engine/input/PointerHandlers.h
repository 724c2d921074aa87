#pragma once

#include "engine/input/PointerEvent.h"

// Mix-ins for components. Each kind of event goes to the nearest node upward from the hit that has a running handler
// for it, and there to every such handler in the order added.
namespace Engine {

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

// Goes to what was pressed, wherever the finger is lifted, and also when the gesture is cancelled.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

// Pressed and lifted over the same handler, with no drag between.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

// Only a finger that is down enters and leaves; lifting it leaves too.
class PointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;

 protected:
  ~PointerEnterHandler() = default;
};

class PointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~PointerExitHandler() = default;
};

// The beginning, the steps and the end of a drag all go to one node: the nearest that handles any of them.
class BeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& event) = 0;

 protected:
  ~BeginDragHandler() = default;
};

class DragHandler {
 public:
  virtual void OnDrag(const PointerEvent& event) = 0;
  // When not, the drag is left to the nodes above, and the gesture can still be a click.
  virtual bool WantsDrag() const { return true; }
  // In place of the end of a drag that was cut short.
  virtual void OnDragCancelled(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class EndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEvent& event) = 0;

 protected:
  ~EndDragHandler() = default;
};

// A drag was released over this node.
class DropHandler {
 public:
  virtual void OnDrop(const PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event, float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace Engine
