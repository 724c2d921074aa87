/*
 * Feeds a finger's stroke into the level's first LineByMesh, point by point in the board's space.
 * A beginning empties the line, each drag step adds to it, and an end hands over to onEndDragCb.
 * isBegin shuts out all three while that callback runs.
 */
#include "mechanics/strokes/DrawLineOne.h"

#include "core/flow/BaseGameMode.h"
#include "engine/input/Input.h"

namespace Tolvan {
namespace {

Node& LevelRootOf(Node& node) {
  return node.Get<BaseGameMode>() || !node.Parent() ? node : LevelRootOf(*node.Parent());
}

}  // namespace

REGISTER_COMPONENT(DrawLineOne);

void DrawLineOne::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("lineType", &DrawLineOne::lineType, {"Mesh"});
}

void DrawLineOne::OnFirstFrame() {
  const auto lines = LevelRootOf(GetNode()).GetInChildren<LineByMesh>();
  if (!lines.empty()) curline = lines.front();
}

void DrawLineOne::OnBeginDrag(const PointerEvent& /*event*/) {
  if (isBegin) return;
  if (curline) curline->InitLine();
  lastPoint = {0, 0};
}

void DrawLineOne::OnDrag(const PointerEvent& event) {
  if (isBegin || !curline) return;
  const Vec2 point = GetNode().WorldToLocal(Service<Input>().PointerWorldPosition());
  onDragCb(event);
  // onDragCb may have destroyed the line, so curline is tested again.
  if (curline) curline->AddPoint(point);
  lastPoint = point;
}

void DrawLineOne::OnEndDrag(const PointerEvent& event) {
  if (std::exchange(isBegin, true) || !onEndDragCb) return;
  onEndDragCb(event);
  isBegin = false;
}

}  // namespace Tolvan
