/*
 * Ties the rubbing of a cover to the win, with a tool or with the bare finger. RubWithEraser
 * builds on RubWithFinger and adds the dragging and the hint; either way the end of the rubbing
 * arrives in Discover, which wins once.
 */
#include "levels/families/RubbingLevel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"

namespace Tolvan {
namespace {

// A tool that was let go beyond these, under a bar or off the screen, could not be picked up again.
constexpr Vec2 kLowestRest{-320, -440}, kHighestRest{320, 320};

}  // namespace

DragItem& RubbingLevel::RubWithEraser(Rubbing rubbing) {
  Obj_rubber = Require("Obj_rubber");
  RubWithFinger("Obj_rubber", rubbing);
  auto& drag = Obj_rubber->Add<DragItemToPosition>();
  // A tool let go at (400, -500) is put back to (320, -440).
  drag.onEndDragCB = {
      this,
      [this] { Obj_rubber->anchoredPosition = glm::clamp(Obj_rubber->anchoredPosition, kLowestRest, kHighestRest); }};
  Subscribe(EventId_ShowTips, &RubbingLevel::PointOutTool);
  return drag;
}

void RubbingLevel::PointOutTool() {
  // A level rubbed with the finger has no tool, yet OnShowAnswer still calls this.
  if (!Obj_rubber) return;
  Obj_rubber->Require("Glow").SetActive(true);
  Obj_rubber->Require<Animator>("Picture").SetEnabled(true);
}

void RubbingLevel::RubWithFinger(std::string_view path, Rubbing rubbing) {
  auto& rub = Require<Rub>(path);
  rub.brushSize = rubbing.brushSize;
  rub.rate = rubbing.rate;
  rub.eraserStartEvent = {this, &RubbingLevel::OnRubStart};
  rub.eraserEndEvent = {this, [this, rubbing] { Discover(rubbing.successDelay); }};
}

void RubbingLevel::Idle(std::initializer_list<std::string_view> paths) {
  for (auto path : paths) Require<SkeletonView>(path).Play("animation", true);
}

void RubbingLevel::Discover(float successDelay) {
  if (!Win()) return;
  if (Obj_rubber) Obj_rubber->SetActive(false);
  // The derived level changes its scene before the clip starts, with the tool already gone.
  OnRubEnd();
  if (auto* reaction = Find<ClipAnimation>()) reaction->Play();
  CompleteAfter(successDelay);
}

}  // namespace Tolvan
