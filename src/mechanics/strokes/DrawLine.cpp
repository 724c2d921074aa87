#include "mechanics/strokes/DrawLine.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "mechanics/strokes/StrokePoints.h"

namespace Tolvan {
namespace {

// In the line's own units. A box is longer than its step, so that the boxes overlap and nothing snags between them.
constexpr float kBoxLengthPerWorldUnit = 200;
constexpr float kBoxThickness = 25;
// How far, in the line's units, the points of a stroke may stray from a straight stretch that one box covers: far less
// than the line is thick, so no fish can tell.
constexpr float kStraightWithin = 1;

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float share = glm::dot(along, along) > 0 ? glm::dot(point - a, along) / glm::dot(along, along) : 0;
  return glm::distance(point, a + along * std::clamp(share, 0.f, 1.f));
}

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
  straight = {};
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
  straight = {};
}

// Each point of a step reaches the same length ahead along the step, so together they make one box from the step's
// start, and so do the steps of a straight stretch. That box is on a node of its own at the start of the stretch: a
// body of one box where there were dozens on top of each other is the same slide to whatever meets it, at a fraction
// of the cost of every contact with it. The points are only drawn, and a straight stretch is drawn from its first
// point to its last: the points between would bend it by under a canvas unit, and each costs a join every frame.
void DrawLine::AddSegment(Vec2 start, Vec2 end) {
  const auto points = StrokePoints(start, end, segmentLength);
  if (points.empty()) return;
  const Transform toLine = GetNode().WorldTransform().Inverse();
  const Vec2 from = toLine.Point(start), to = toLine.Point(end), last = toLine.Point(points.back());
  std::vector<Vec2>& drawn = lineRenderer->positions;
  if (GoesStraightOn(to)) {
    drawn.resize(straight.firstDrawn + 1);
  } else {
    Node& segment = segments.emplace_back(Node::Create("Segment", &GetNode()));
    segment.SetLocalPosition(from);
    straight = {segment, start, {}, 0, drawn.size()};
    if (points.size() > 1) drawn.push_back(from);
  }
  drawn.push_back(last);
  const float reach = kBoxLengthPerWorldUnit * glm::distance(start, end) + glm::distance(from, last);
  straight.ends.push_back(to);
  straight.reach = std::max(straight.reach, glm::distance(straight.from->LocalPosition(), from) + reach);

  // Its right axis points back along the stretch.
  const Vec2 back = straight.start - end;
  straight.from->SetWorldAngle(Degrees(std::atan2(back.y, back.x)));
  auto& box = straight.from->GetOrAdd<BoxCollider>();
  box.size = {straight.reach, kBoxThickness};
  box.offset = {-straight.reach / 2, 0};
  box.material = pm2d;
}

bool DrawLine::GoesStraightOn(Vec2 to) const {
  if (!straight.from) return false;
  const Vec2 origin = straight.from->LocalPosition();
  return std::ranges::all_of(straight.ends,
                             [&](Vec2 end) { return DistanceToSegment(end, origin, to) <= kStraightWithin; });
}

}  // namespace Tolvan
