#pragma once

#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// The base of the drags that never move their node, but sum the finger's movement for the level to judge.
class SwipeDetector : public StayingDragItem {
 public:
  static void Describe(ClassInfo& info);

  // In screen pixels. It survives from one gesture to the next.
  Vec2 dataValue{0};
  float distance = 0;

  Vec2 GetDataValue() const { return dataValue; }
  void SetDistance(float value) { distance = value; }

  void OnDrag(const PointerEvent& event) override;

 protected:
  // Corrects the sum after a step has been added.
  virtual void Filter() {}
};

// The x sum is 0 unless it is beyond `distance`: above it, or below it when `isRevers`. So only a brisk swipe counts.
class DragItemX final : public SwipeDetector {
 public:
  static void Describe(ClassInfo& info);

  bool isRevers = false;

  void SetForward(bool value) { isRevers = value; }

 private:
  void Filter() override;
};

// The same for y; a negative `distance` asks for a downward swipe.
class DragItemY1 final : public SwipeDetector {
  void Filter() override;
};

// The x value is `distance` after a brisk move to either side, else 0.
class DragItemLeftRight final : public SwipeDetector {
  void Filter() override;
};

// Plain sums.
class DragItemX1 final : public SwipeDetector {};

// Sums only from SetStart(true) to the next release, and forgets any upward y sum at the next step.
class DragItemTopOrBottom final : public SwipeDetector {
 public:
  bool isStart = false;

  void SetStart(bool value) { isStart = value; }

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

// Counts the drags released within a second of the first, and reports each through `onDragCB`.
class DragItemCount final : public SwipeDetector {
 public:
  float durTime = kWindow;
  bool isStart = false;
  int count = 0;

  int GetCount() const { return count; }

  void OnDrag(const PointerEvent& /*event*/) override {}
  void OnEndDrag(const PointerEvent& event) override;

 private:
  static constexpr float kWindow = 1;

  void OnFrame() override;
};

}  // namespace Tolvan
