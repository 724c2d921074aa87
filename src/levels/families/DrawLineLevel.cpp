/*
 * Judges a stroke when it ends, by what the line touched on its way. The board's drag events move
 * the pen, the line's trigger fills count and isPassWall, and EndDrag reads both to pass the
 * stroke or to schedule ClearLine. Both values last until that wipe.
 */
#include "levels/families/DrawLineLevel.h"

#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/strokes/DrawLineOne.h"

namespace Tolvan {
namespace {

constexpr float kWallPause = 0.5f;

}  // namespace

void DrawLineLevel::InitEvent() {
  line = Require("line");
  Obj_pen = Require("Obj_pen");
  Obj_collider = Require("Obj_collider");
  Obj_wall = Require("Obj_wall");
  line->Add<TriggerComponent>().triggerEnterCb = {this, &DrawLineLevel::EnterTrigger};

  auto& drawLine = Require<DrawLineOne>("huaban");
  drawLine.onDragCb = {this, &DrawLineLevel::MovePen};
  drawLine.onEndDragCb = {this, &DrawLineLevel::EndDrag};
  drawLine.onCancelCb = {this, &DrawLineLevel::ClearLine};
}

void DrawLineLevel::MovePen(const PointerEvent& event) {
  Obj_pen->SetActive(true);
  Obj_pen->Require<SkeletonView>().Play("animation", true);
  Obj_pen->SetPosition(event.WorldPosition());
}

void DrawLineLevel::EnterTrigger(Collider& other) {
  // Walls raise the count too, which is why EndDrag looks at isPassWall first. With three
  // checkpoints, two of them and a wall also make 3.
  ++count;
  // Until the wipe, so that crossing it again does not count.
  other.SetEnabled(false);
  if (other.Name() == "wall") isPassWall = true;
}

void DrawLineLevel::EndDrag(const PointerEvent& /*event*/) {
  if (IsWon()) return;
  if (isPassWall)
    CallLater(&DrawLineLevel::ClearLine, kWallPause);
  else if (count < Obj_collider->ChildCount())
    CallLater(&DrawLineLevel::ClearLine, missPause);
  else
    OnStrokePassed();
}

void DrawLineLevel::ClearLine() {
  line->Require<LineBase>().ClearPoint();
  isPassWall = false;
  count = 0;
  Obj_pen->SetActive(false);
  // EnterTrigger switched off whatever the last stroke touched; left so, those boxes could not
  // count for the next one.
  for (const Ref<Node>& group : {Obj_collider, Obj_wall})
    for (Node* box : group->Children()) box->Require<BoxCollider>().SetEnabled(true);
}

void DrawLineLevel::FinishDrawing(float tickDelay) {
  Win();
  // A pending ShowLine would otherwise bring the hint back after it is put away below.
  CancelCalls();
  // Obj_tipline is empty in a level that never called BlinkTipLine.
  for (const Ref<Node>& tool : {line, Obj_pen, Obj_tipline})
    if (tool) tool->SetActive(false);
  CompleteAfter(tickDelay);
}

void DrawLineLevel::BlinkTipLine() {
  Obj_tipline = Require("Obj_tipline");
  CallRepeating(&DrawLineLevel::SetLineTrueFalse, 1, 1.5f);
}

void DrawLineLevel::SetLineTrueFalse() {
  Obj_tipline->SetActive(false);
  CallLater(&DrawLineLevel::ShowLine, 1);
}

}  // namespace Tolvan
