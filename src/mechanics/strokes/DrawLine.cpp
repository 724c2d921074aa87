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

// Each point of a step reaches the same length ahead along the step, so together they make one box from the first
// point on. That box is the first point's alone: a body of one box where there were a dozen on top of each other is
// the same slide to whatever meets it, at a fraction of the cost of every contact with it.
void DrawLine::AddSegment(Vec2 start, Vec2 end) {
  const Vec2 back = start - end;
  const float length = kBoxLengthPerWorldUnit * glm::length(back);
  const size_t first = segments.size();
  for (Vec2 point : StrokePoints(start, end, segmentLength)) {
    Node& segment = segments.emplace_back(Node::Create("Segment", &GetNode()));
    segment.SetPosition(point);
    segment.SetWorldAngle(Degrees(std::atan2(back.y, back.x)));
    lineRenderer->positions.push_back(segment.LocalPosition());
  }
  if (first == segments.size()) return;
  const float reach = length + glm::distance(segments[first]->LocalPosition(), segments.back()->LocalPosition());
  auto& box = segments[first]->Add<BoxCollider>();
  box.size = {reach, kBoxThickness};
  box.offset = {-reach / 2, 0};
  box.material = pm2d;
}

}  // namespace Tolvan
