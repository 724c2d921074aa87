#pragma once

#include "mechanics/drag/DragItem.h"
#include "mechanics/strokes/LineByMesh.h"

namespace Tolvan {

enum class LineType { Mesh };

// The board of a one-stroke level: every drag step adds a point to the level's line, whose space must coincide with
// the board's. Each stroke replaces the last.
class DrawLineOne final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  static void Describe(ClassInfo& info);

  // The first line in its own level, from the first frame on.
  Ref<LineBase> curline;
  Vec2 lastPoint{0};
  // While set, the board ignores the finger. Without an end callback it stays set after the first stroke.
  bool isBegin = false;
  // A drag step is reported before its point is added.
  PointerCallback onEndDragCb, onDragCb;
  // The stroke broke off without the finger being lifted.
  Callback<> onCancelCb;
  LineType lineType = LineType::Mesh;

  void SetOnEndDrag(PointerCallback callback) { onEndDragCb = std::move(callback); }
  void SetOnDrag(PointerCallback callback) { onDragCb = std::move(callback); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDragCancelled(const PointerEvent& /*event*/) override { onCancelCb(); }

 private:
  void OnFirstFrame() override;
};

}  // namespace Tolvan
