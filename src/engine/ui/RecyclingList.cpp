/*
 * Shows a long list with few cells by handing those that scroll out of view to items that scroll
 * in. FillView does this after the base class has moved the content in a frame, and at once after
 * a jump or a new count. A cell's index ties it to its item, and kSpare marks it as free. Nothing
 * is laid out until OnCreate has anchored the content and set ready_; a count set earlier is kept
 * for then.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RecyclingList::Describe(ClassInfo& info) {
  ScrollView::Describe(info);
  info.Field("cellTemplate", [](Component& self, const FieldValue& value) {
    static_cast<RecyclingList&>(self).cellTemplate = value.As<std::shared_ptr<Template>>();
  });
  info.Field("rowHeight", &RecyclingList::rowHeight);
  info.Field("rowSpacing", &RecyclingList::rowSpacing);
  info.Field("paddingTop", &RecyclingList::paddingTop);
  info.Field("paddingBottom", &RecyclingList::paddingBottom);
}

void RecyclingList::OnCreate() {
  ScrollView::OnCreate();
  // Stretched to the viewport's width and hung from its top, so sizeDelta.y is the content's
  // height.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->anchoredPosition = Vec2(0);
  ready_ = true;
  Relayout();
}

void RecyclingList::OnFrame() {
  ScrollView::OnFrame();
  FillView();
}

void RecyclingList::SetCount(int count) {
  count_ = std::max(count, 0);
  Relayout();
}

void RecyclingList::Relayout() {
  if (!ready_) return;
  // No spacing follows the last row. Three rows of 100 with spacing 10 and both paddings 20 make
  // 240 + 100 + 20 = 360.
  content->sizeDelta = {0, (count_ > 0 ? RowTop(count_ - 1) + rowHeight : paddingTop) + paddingBottom};
  // Only when the list has become too short, since SetOffset also stops a glide.
  if (Offset().y > MaxOffset().y) SetOffset(MaxOffset());
  Refresh();
}

void RecyclingList::Refresh() { FillView(true); }

Node* RecyclingList::CellOf(int index) const {
  const auto cell = std::ranges::find(cells_, index, &Cell::index);
  // Without the first test, asking for -1 would find a spare cell.
  return index != kSpare && cell != cells_.end() ? cell->node.Get() : nullptr;
}

float RecyclingList::OffsetFor(int index, float place) const {
  // With a viewport of 400 and rows of 100, place 0.5 puts a row that starts at 500 150 below the
  // viewport's top, at offset 350.
  return std::clamp(RowTop(std::max(index, 0)) - place * (Viewport().Size().y - rowHeight), 0.f, MaxOffset().y);
}

void RecyclingList::JumpTo(int index, float place) {
  if (!ready_) return;
  // A scroll still under way would move the content off again in the next frame.
  StopRoutine(scrolling_);
  SetOffset({0, OffsetFor(index, place)});
  FillView();
}

void RecyclingList::ScrollTo(int index, float seconds, Ease ease, float place) {
  if (!ready_ || !IsRunning() || seconds <= 0) return JumpTo(index, place);
  StopRoutine(scrolling_);
  scrolling_ = RunRoutine(Scroll(OffsetFor(index, place), seconds, ease));
}

Routine RecyclingList::Scroll(float to, float seconds, Ease ease) {
  const float from = Offset().y;
  const int frames = std::max(1, static_cast<int>(std::round(seconds / kFrameTime)));
  for (int frame = 1; frame <= frames; ++frame) {
    co_await NextFrame();
    SetOffset({0, std::lerp(from, to, Eased(ease, static_cast<float>(frame) / frames))});
    FillView();
  }
}

void RecyclingList::FillView(bool afresh) {
  if (!ready_ || !cellTemplate) return;
  const float pitch = std::max(rowHeight + rowSpacing, 1.f);
  // Half a row more at both ends, for badges that stick out of their cell.
  const float top = Offset().y - paddingTop - pitch / 2, bottom = top + Viewport().Size().y + pitch;
  // With pitch 110, offset 275, no padding and a viewport of 400, top is 220 and bottom 730, so
  // rows 2 to 6 are filled.
  const int first = std::max(0, static_cast<int>(std::floor(top / pitch)) * Columns());
  const int end = std::min(count_, static_cast<int>(std::ceil(bottom / pitch)) * Columns());

  // Cells are freed before any is taken, so that the loop below can reuse them.
  for (Cell& cell : cells_)
    if (cell.index < first || cell.index >= end) cell.index = kSpare;
  for (int index = first; index < end; ++index) {
    Node* cell = CellOf(index);
    if (cell && !afresh) continue;
    Show(cell ? *cell : TakeCell(index), index);
  }
  // Hidden only now, so a cell that was reused at once is not switched off and on.
  for (const Cell& cell : cells_)
    if (cell.index == kSpare) cell.node->SetActive(false);
}

Node& RecyclingList::TakeCell(int index) {
  const auto spare = std::ranges::find(cells_, kSpare, &Cell::index);
  if (spare != cells_.end()) {
    spare->index = index;
    spare->node->SetActive(true);
    return spare->node;
  }
  Node& cell = cellTemplate->Instantiate(content.Get());
  cell.anchorMin = cell.anchorMax = {0.5f, 1};
  cells_.push_back({cell, index});
  SetUpCell(cell);
  return cell;
}

void RecyclingList::Show(Node& cell, int index) {
  const Vec2 centre(ColumnX(index % Columns()), -RowTop(index) - rowHeight / 2);
  // Taking off the rectangle's centre puts the cell's middle on the row's middle, whatever its
  // pivot.
  cell.anchoredPosition = centre - cell.LocalRect().Centre();
  ShowItem(cell, index);
}

}  // namespace Engine
