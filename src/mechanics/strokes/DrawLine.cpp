#include "mechanics/strokes/DrawLine.h"

#include "engine/physics/Collider.h"
#include "mechanics/strokes/StrokePoints.h"

namespace Tolvan {
namespace {

// In the line's own units. A box is longer than its step, so that the boxes overlap and nothing snags between them.
constexpr float kBoxLengthPerWorldUnit = 200;
constexpr float kBoxThickness = 25;

}  // namespace

REGISTER_COMPONENT(DrawLine);

void DrawLine::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("lineWidth", &DrawLine::lineWidth);
  info.Field("segmentLength", &DrawLine::segmentLength);
}

void DrawLine::OnCreate() {
  lineRenderer = Require<LineRenderer>();
  lineRenderer->width = lineWidth;
  pm2d = Assets::Load<PhysicsMaterial>(kMaterial);
}

void DrawLine::SetDrawLineItem(DrawLineItem& item) {
  item.SetDragListener({this, &DrawLine::OnDragCall});
  item.SetPointDownListener({this, &DrawLine::OnPointerDownCall});
  item.SetEndDragListener({this, &DrawLine::OnEndDragCall});
  item.SetBeginDragListener({this, &DrawLine::OnBeginDragCall});
}

void DrawLine::OnRestart() {
  for (const Ref<Node>& segment : std::exchange(segments, {})) segment->Destroy();
  lineRenderer->positions.clear();
  canDraw = true;
}

void DrawLine::OnDragCall(Vec2 point) {
  if (!canDraw) return;
  // A line that was made at the beginning of this drag has missed that event.
  if (std::exchange(firstDrag, false)) previousMousePosition = point;
  if (glm::distance(point, previousMousePosition) > segmentLength)
    AddSegment(std::exchange(previousMousePosition, point), point);
}

void DrawLine::OnEndDragCall() {
  canDraw = false;
  firstDrag = true;
}

void DrawLine::AddSegment(Vec2 start, Vec2 end) {
  const Vec2 back = start - end;
  const float length = kBoxLengthPerWorldUnit * glm::length(back);
  for (Vec2 point : StrokePoints(start, end, segmentLength)) {
    Node& segment = segments.emplace_back(Node::Create("Segment", &GetNode()));
    segment.SetPosition(point);
    segment.SetWorldAngle(Degrees(std::atan2(back.y, back.x)));
    auto& box = segment.Add<BoxCollider>();
    box.size = {length, kBoxThickness};
    box.offset = {-length / 2, 0};
    box.material = pm2d;
    lineRenderer->positions.push_back(segment.LocalPosition());
  }
}

}  // namespace Tolvan
