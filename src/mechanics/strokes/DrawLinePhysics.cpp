/*
 * Collects a dragged stroke as spaced points and, shortly after the finger lifts, turns it into
 * one falling body. OnDragCall and AddSegment fill two lists in step: the renderer's positions for
 * the picture and the segment nodes for the shape. OnCheckLine then gives the nodes their boxes
 * and sets isPathReady, which closes the board to the finger until OnClearLines opens it again.
 */
#include "mechanics/strokes/DrawLinePhysics.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "mechanics/strokes/StrokePoints.h"

namespace Tolvan {
namespace {

constexpr float kHardeningTime = 0.1f;

Vec2 Pointer() { return Service<Input>().PointerWorldPosition(); }

}  // namespace

REGISTER_COMPONENT(DrawLinePhysics);

void DrawLinePhysics::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("lineWidth", &DrawLinePhysics::lineWidth);
  info.Field("segmentLength", &DrawLinePhysics::segmentLength);
  info.Field("mass", &DrawLinePhysics::mass);
  info.Field("lineColor", &DrawLinePhysics::lineColor);
}

void DrawLinePhysics::InitEvent() {
  // As the newest root it lies over the scene, and without a sorting order under the marks and the popups.
  Node& line = Node::Create("Line");
  line.layer = "PhysicLine";
  lineRenderer = line.Add<LineRenderer>();
  lineRenderer->width = lineWidth;
  lineRenderer->color = lineColor;
  Subscribe(EventId_LevelComplete, &DrawLinePhysics::OnHideLines);
  Subscribe(EventId_LevelFail, &DrawLinePhysics::OnHideLines);
  Subscribe(EventId_LevelReset, &DrawLinePhysics::OnClearLines);
}

void DrawLinePhysics::DestroyView() {
  if (lineRenderer) Line().Destroy();
}

void DrawLinePhysics::OnPointerDown(const PointerEvent& /*event*/) {
  if (!isPathReady) previousMousePosition = Pointer();
}

void DrawLinePhysics::OnBeginDrag(const PointerEvent& /*event*/) {
  if (isPathReady) return;
  OnClearLines();
  previousMousePosition = Pointer();
}

void DrawLinePhysics::OnDrag(const PointerEvent& /*event*/) {
  if (isPathReady) return;
  onDrag(Pointer());
  OnDragCall(Pointer());
}

void DrawLinePhysics::OnDragCancelled(const PointerEvent& /*event*/) {
  if (!isPathReady) OnClearLines();
}

void DrawLinePhysics::OnEndDrag(const PointerEvent& /*event*/) {
  if (isPathReady) return;
  onEndDrag(Pointer());
  // Two fingers end two drags, but make one line.
  if (std::exchange(canDraw, false)) CallLater(&DrawLinePhysics::OnCheckLine, kHardeningTime);
}

void DrawLinePhysics::OnDragCall(Vec2 point) {
  // Short moves add up, because previousMousePosition stays until a point is laid. With
  // segmentLength 0.1, a finger 0.04 and then 0.08 away lays nothing, and at 0.12 it lays one
  // point.
  if (!canDraw || glm::distance(point, previousMousePosition) <= segmentLength) return;
  AddSegment(std::exchange(previousMousePosition, point), point);
}

void DrawLinePhysics::AddSegment(Vec2 start, Vec2 end) {
  for (Vec2 point : StrokePoints(start, end, segmentLength)) {
    lineRenderer->positions.push_back(point);
    segments.emplace_back(Node::Create(fmt::format("Point{}", segments.size() + 1), &Line()))->SetPosition(point);
  }
}

void DrawLinePhysics::OnCheckLine() {
  // A drag too short for any point leaves the board open, and the next one sets canDraw again.
  if (segments.empty()) return;
  isPathReady = true;
  Publish(EventId_FinishDrawPath, this);

  // Each box starts at its own node and reaches to the next, so five points make four boxes and
  // the last node has none.
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    const Vec2 step = segments[i + 1]->Position() - segments[i]->Position();
    segments[i]->angle = Degrees(std::atan2(step.y, step.x));
    auto& box = segments[i]->Add<BoxCollider>();
    box.size = {glm::length(step), lineWidth};
    box.offset = {glm::length(step) / 2, 0};
  }
  auto& body = Line().GetOrAdd<RigidBody>();
  body.type = BodyType::Dynamic;
  body.mass = mass;
  body.material = Assets::Load<PhysicsMaterial>("Mat/LinePhysicsMaterial2D");
}

void DrawLinePhysics::OnClearLines() {
  // A new stroke can begin within kHardeningTime, and the pending call would harden it half drawn.
  CancelCalls(&DrawLinePhysics::OnCheckLine);
  lineRenderer->positions.clear();
  for (const Ref<Node>& segment : std::exchange(segments, {})) segment->Destroy();
  canDraw = true;
  isPathReady = false;
  // The old line may have fallen. New points are world positions, which match the line's own space
  // only at the origin and unturned.
  if (auto* body = Line().Get<RigidBody>()) body->type = BodyType::Static;
  Line().SetPosition({0, 0});
  Line().angle = 0;
}

}  // namespace Tolvan
