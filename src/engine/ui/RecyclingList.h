#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

// A vertical list of any length that keeps only the cells in view, and gives them other items as it scrolls. It anchors
// and sizes its content itself; a cell keeps the size of its template. Subclasses hold the items.
class RecyclingList : public ScrollView {
 public:
  static void Describe(ClassInfo& info);

  // Template fields. Call Relayout() after changing a measure.
  std::shared_ptr<const Template> cellTemplate;
  float rowHeight = 100;
  float rowSpacing = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  int Count() const { return count_; }
  // Shows that many items, all afresh, and stays scrolled where it is if it can.
  void SetCount(int count);
  // Gives every cell in view its item again.
  void Refresh();
  void Relayout();
  // Null while that item is out of view.
  Node* CellOf(int index) const;

  // Brings an item to a place in the viewport, from 0 at the top to 1 at the bottom, as far as the ends allow.
  void JumpTo(int index, float place);
  void ScrollTo(int index, float seconds, Ease ease, float place);

 protected:
  // Once for each cell, when it has been made.
  virtual void SetUpCell(Node& /*cell*/) {}
  virtual void ShowItem(Node& cell, int index) = 0;

  virtual int Columns() const { return 1; }
  virtual float ColumnX(int /*column*/) const { return 0; }

  void OnCreate() override;
  void OnFrame() override;
  void OnGrabbed() override { StopRoutine(scrolling_); }

 private:
  static constexpr int kSpare = -1;
  struct Cell {
    Ref<Node> node;
    int index = kSpare;
  };

  float RowTop(int index) const { return paddingTop + index / Columns() * (rowHeight + rowSpacing); }
  float OffsetFor(int index, float place) const;
  Routine Scroll(float to, float seconds, Ease ease);
  void FillView(bool afresh = false);
  Node& TakeCell(int index);
  void Show(Node& cell, int index);

  bool ready_ = false;
  int count_ = 0;
  std::vector<Cell> cells_;
  RoutineId scrolling_ = RoutineId::None;
};

}  // namespace Engine
