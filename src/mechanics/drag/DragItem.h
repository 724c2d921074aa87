#pragma once

#include "core/Prelude.h"
#include "engine/input/PointerHandlers.h"
#include "mechanics/drag/TouchAnswer.h"

namespace Tolvan {

// The handler may leave the event out.
using PointerCallback = Callback<const PointerEvent&>;

// Starts the short, even slide with which a dragged thing returns to a world position.
void SlideHome(Node& node, Vec2 home);

// Puts its node's pivot under the finger, and on release slides it back to where it was pressed. The variants are in
// FollowDrags.h, SwipeDrags.h, StretchDrags.h and DragAtPath.h. A tap that no button takes rocks the picture a little,
// so the thing does not look dead; that moves nothing and reports nothing.
class DragItem : public Component,
                 public PointerDownHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public DropHandler,
                 public EndDragHandler {
 public:
  static void Describe(ClassInfo& info);

  // Whether the anchored position lies in that box, bounds included.
  static bool IsInArea(const Node& rect, float minX, float maxX, float minY, float maxY);

  // Home, in world units. Every press overwrites it.
  Vec2 orgPos{0};
  // The world point under the finger at the last drag step.
  Vec2 tarPos{0};
  // The end of a drag is reported before the slide begins, so its handler can still redirect or forbid that.
  PointerCallback pointerDownCB, onDragCB, onEndDragCB;
  bool returnBackAuto = true;

  void SetPointDownListener(PointerCallback callback) { pointerDownCB = std::move(callback); }
  void SetOnDragListener(PointerCallback callback) { onDragCB = std::move(callback); }
  void SetOnEndDragListener(PointerCallback callback) { onEndDragCB = std::move(callback); }
  void SetOrgPos(Vec2 pos, bool isReturnBackAuto);
  // Slides home, whatever `returnBackAuto` says.
  void ResetPosition() { SlideHome(GetNode(), orgPos); }
  // Restarts the node's wander, if it has one; a press stops it.
  void PlayAnimation();

  // The variants hook Pressed and DragBegun, so that every one of them notices taps alike.
  void OnBeginDrag(const PointerEvent& event) final;
  void OnPointerDown(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& /*event*/) override {}
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnFirstFrame() override { orgPos = GetNode().Position(); }
  virtual void Pressed(const PointerEvent& event);
  virtual void DragBegun(const PointerEvent& /*event*/) {}
  // Moves the node for a finger at that world point.
  virtual void Follow(Vec2 finger) { GetNode().SetPosition(finger); }

  TouchAnswer touchAnswer;

 private:
  Routine AwaitTap(Ref<Node> pressed, int finger);

  RoutineId tapWatch_ = RoutineId::None;
  bool dragBegun_ = false;
};

// The base of the variants whose release only reports: `returnBackAuto` has no effect, but ResetPosition works.
class StayingDragItem : public DragItem {
 public:
  void OnEndDrag(const PointerEvent& event) override { onEndDragCB(event); }
};

// A free drag that stays where it is dropped.
class DragItemToPosition final : public StayingDragItem {};

}  // namespace Tolvan
