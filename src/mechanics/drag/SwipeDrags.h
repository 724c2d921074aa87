#pragma once

#include "core/timers/FrameClock.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// The base of the drags that never move their node, but sum the finger's movement for the level to judge. Those with
// a least speed lean the picture the finger's way when a drag never reached it, so a slow drag is seen to be felt.
class SwipeDetector : public StayingDragItem {
 public:
  static void Describe(ClassInfo& info);

  // In screen pixels. It survives from one gesture to the next.
  Vec2 dataValue{0};
  float distance = 0;

  Vec2 GetDataValue() const { return dataValue; }
  void SetDistance(float value) { distance = value; }

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void DragBegun(const PointerEvent& /*event*/) override { counted_ = false; }
  // Corrects the sum after a step has been added.
  virtual void Filter() {}
  // Whether the corrected sum lets the level see a swipe; a plain sum always does.
  virtual bool Counts() const { return true; }

 private:
  bool counted_ = false;
};

// The x sum is 0 unless it is beyond `distance`: above it, or below it when `isRevers`. So only a brisk swipe counts.
class DragItemX final : public SwipeDetector {
 public:
  static void Describe(ClassInfo& info);

  bool isRevers = false;

  void SetForward(bool value) { isRevers = value; }

 private:
  void Filter() override;
  bool Counts() const override { return dataValue.x != 0; }
};

// The same for y; a negative `distance` asks for a downward swipe.
class DragItemY1 final : public SwipeDetector {
  void Filter() override;
  bool Counts() const override { return dataValue.y != 0; }
};

// The x value is `distance` after a brisk move to either side, else 0.
class DragItemLeftRight final : public SwipeDetector {
  void Filter() override;
  bool Counts() const override { return dataValue.x != 0; }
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

  // Since the first release of the series; `durTime` is what is left of the window.
  FrameClock window;
};

}  // namespace Tolvan
