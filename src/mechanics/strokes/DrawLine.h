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
  // Whether the stroke still runs straight from the first point of the last box to that point, in the line's units.
  bool GoesStraightOn(Vec2 to) const;

  // The nodes of the boxes, in drawing order.
  std::vector<Ref<Node>> segments;
  // The straight stretch that the last box covers: the node it is on, where it began in the world, the ends of its
  // steps in the line's units, how far the box reaches, and the drawn point that it starts from.
  struct Straight {
    Ref<Node> from;
    Vec2 start{0};
    std::vector<Vec2> ends;
    float reach = 0;
    size_t firstDrawn = 0;
  } straight;
  // Draws in the node's own space, so the line follows its body by itself.
  Ref<LineRenderer> lineRenderer;
  Vec2 previousMousePosition{0};
  bool canDraw = false;
  bool firstDrag = true;
  std::shared_ptr<PhysicsMaterial> pm2d;
};

}  // namespace Tolvan
