/*
 * Goes through the steps from back to front and lets later hits replace earlier ones, so the last
 * that counts is the topmost.
 */
#include "engine/ui/HitTest.h"

#include "engine/base/Space.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

Node* HitTest(Vec2 screenPoint) {
  if (!Rect{Vec2{0}, kCanvasSize}.Contains(screenPoint)) return nullptr;
  const Vec2 point = ScreenToWorld(screenPoint);
  Node* topmost = nullptr;
  int masksMissed = 0;
  for (const DrawStep& step : DrawOrder(StepsFor::Hits)) {
    const Rect rect = step.node->LocalRect();
    const bool inside = rect.Size().x > 0 && rect.Size().y > 0 && rect.Contains(step.toWorld.Inverse().Point(point));
    if (step.kind == DrawStep::Kind::Graphic) {
      if ((inside || step.graphic->catchesHitsBeyond) && masksMissed == 0 && step.graphic->catchesHits)
        topmost = step.node;
    } else if (!inside) {
      // Both ends of a mask give the same answer for the point, so the count returns to what it
      // was after the masked children.
      masksMissed += step.kind == DrawStep::Kind::BeginMask ? 1 : -1;
    }
  }
  return topmost;
}

}  // namespace Engine
