#pragma once

#include "core/timers/FrameClock.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// A free drag that counts swings, up first and then by turns, during its first `durTime` seconds. Its release neither
// reports nor slides back.
class ShakeItem final : public DragItem {
 public:
  static void Describe(ClassInfo& info);

  float durTime = 1;
  // The least swing, in canvas units.
  float dis = 10;

  int GetShakeCount() const { return shakeCount; }

  void OnEndDrag(const PointerEvent& /*event*/) override { SetCounting(false); }

 private:
  void DragBegun(const PointerEvent& /*event*/) override { SetCounting(true); }
  void OnFirstFrame() override { SourcePosition = GetNode().anchoredPosition; }
  void OnFrame() override;
  void SetCounting(bool counting);

  int shakeCount = 0;
  FrameClock curTime;
  bool isStart = false;
  // Where the last swing was counted, and the direction of the next.
  Vec2 SourcePosition{0};
  float fuhao = 1;
};

}  // namespace Tolvan
