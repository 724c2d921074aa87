#pragma once

#include "core/Prelude.h"
#include "engine/input/PointerHandlers.h"

namespace Tolvan {

// A drawing surface: hands the world point under the finger to its listeners. One that is added in the middle of an
// event hears the next, and one whose owner is gone is dropped.
class DrawLineItem final : public Component,
                           public PointerDownHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
 public:
  Event<Vec2> onDrag, onPointerDown, onEndDrag, onBeginDrag;
  Vec2 tarPos{0};

  void SetPointDownListener(Callback<Vec2> callback) { onPointerDown.Add(std::move(callback)); }
  void SetBeginDragListener(Callback<Vec2> callback) { onBeginDrag.Add(std::move(callback)); }
  void SetDragListener(Callback<Vec2> callback) { onDrag.Add(std::move(callback)); }
  void SetEndDragListener(Callback<Vec2> callback) { onEndDrag.Add(std::move(callback)); }

  void OnPointerDown(const PointerEvent& /*event*/) override { Report(onPointerDown); }
  void OnBeginDrag(const PointerEvent& /*event*/) override { Report(onBeginDrag); }
  void OnDrag(const PointerEvent& /*event*/) override { Report(onDrag); }
  void OnEndDrag(const PointerEvent& /*event*/) override { Report(onEndDrag); }
  // A stroke that is cut short ends too, or its line would grow along with the next.
  void OnDragCancelled(const PointerEvent& /*event*/) override { Report(onEndDrag); }

 private:
  void Report(const Event<Vec2>& listeners);
};

}  // namespace Tolvan
