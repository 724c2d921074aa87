/*
 * Counts a drag's vertical swings by comparing the node's height with where the last one was
 * counted.
 */
#include "mechanics/sensors/ShakeItem.h"

namespace Tolvan {

REGISTER_COMPONENT(ShakeItem);

void ShakeItem::Describe(ClassInfo& info) {
  DragItem::Describe(info);
  info.Field("durTime", &ShakeItem::durTime);
  info.Field("dis", &ShakeItem::dis);
}

void ShakeItem::SetCounting(bool counting) {
  isStart = counting;
  shakeCount = 0;
}

void ShakeItem::OnFrame() {
  if (!isStart) return;
  curTime.Tick();
  if (curTime.HasReached(durTime)) {
    curTime.Reset();
    SetCounting(false);
  }
  const Vec2 position = GetNode().anchoredPosition;
  // With fuhao at -1, a drop from 50 to 38 gives 12, enough for a dis of 10.
  if ((position.y - SourcePosition.y) * fuhao < dis) return;
  SourcePosition = position;
  fuhao = -fuhao;
  ++shakeCount;
}

}  // namespace Tolvan
