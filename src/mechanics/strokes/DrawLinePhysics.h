#pragma once

#include <vector>

#include "core/AComponent.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/LineRenderer.h"

namespace Tolvan {

// A board for one free-hand line, which turns solid and falls when the finger lifts. That moment is published as
// EventId_FinishDrawPath. The line is a root node of its own, and all lengths are world units.
class DrawLinePhysics final : public AComponent,
                              public PointerDownHandler,
                              public BeginDragHandler,
                              public DragHandler,
                              public EndDragHandler {
 public:
  static void Describe(ClassInfo& info);

  float lineWidth = 0.1f;
  // The spacing of the line's points.
  float segmentLength = 0.1f;
  float mass = 1;
  Color lineColor{0, 0, 0, 1};
  // With the world point under the finger.
  Callback<Vec2> onDrag, onEndDrag;
  Ref<Component> gameLevel1001;

  void SetLevelGame(Component& gameLevel) { gameLevel1001 = gameLevel; }
  Node& Line() const { return lineRenderer->GetNode(); }
  // Wipes the line, so that the board takes a new stroke.
  void OnClearLines();

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragCancelled(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void InitEvent() override;
  void DestroyView() override;
  void OnDragCall(Vec2 point);
  void AddSegment(Vec2 start, Vec2 end);
  void OnCheckLine();
  void OnHideLines() { Line().SetActive(false); }

  // One for each of the renderer's positions.
  std::vector<Ref<Node>> segments;
  Ref<LineRenderer> lineRenderer;
  Vec2 previousMousePosition{0};
  bool canDraw = true;
  // The line is solid, and the board ignores the finger.
  bool isPathReady = false;
};

}  // namespace Tolvan
