#pragma once

#include <memory>
#include <vector>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/LineRenderer.h"
#include "mechanics/strokes/DrawLineItem.h"

namespace Tolvan {

// One stroke on a DrawLineItem, laid out as a slippery chain of boxes below its own node and body. A level makes one
// from kTemplate at every beginning of a drag; its body is static until the level says otherwise.
class DrawLine final : public Component {
 public:
  static constexpr char kTemplate[] = "Assets/Adr/Template/UI/DrawLine/DrawLine.template";
  static constexpr char kMaterial[] = "Mat/pm2d";
  static void Describe(ClassInfo& info);

  // World units.
  float lineWidth = 0.1f;
  float segmentLength = 0.1f;

  void StartDraw() { canDraw = true; }
  void EndDraw() { canDraw = false; }
  // Follows the strokes on that surface from now on.
  void SetDrawLineItem(DrawLineItem& item);
  // Wipes the line and draws on.
  void OnRestart();

 private:
  void OnCreate() override;
  void OnPointerDownCall(Vec2 point) { previousMousePosition = point; }
  void OnBeginDragCall(Vec2 point) { previousMousePosition = point; }
  void OnDragCall(Vec2 point);
  void OnEndDragCall();
  void AddSegment(Vec2 start, Vec2 end);

  std::vector<Ref<Node>> segments;
  // Draws in the node's own space, so the line follows its body by itself.
  Ref<LineRenderer> lineRenderer;
  Vec2 previousMousePosition{0};
  bool canDraw = false;
  bool firstDrag = true;
  std::shared_ptr<PhysicsMaterial> pm2d;
};

}  // namespace Tolvan
