#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace Engine {

// In templates: [left, right, top, bottom], [sides, top and bottom], or one number for all.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};
void Read(const FieldValue& value, Padding& out);

// Places the node's active children in every frame's layout phase, while it is running. Their anchors and pivots are
// left as they are.
class LayoutGroup : public Component {
 public:
  static void Describe(ClassInfo& info);

  Padding padding;
  // Between columns and between rows.
  Vec2 spacing{0};
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // The node takes the size of its content and padding.
  bool fitWidth = false;
  bool fitHeight = false;

  // For code that needs the places before the frame's end.
  void LayOutNow();

 protected:
  void OnCreate() override;
  virtual void Arrange(const std::vector<Node*>& children) = 0;

  // The node's rectangle less the padding.
  Rect Inside() const;
  // Fits the node around content of this size where asked to, and gives the content's top left corner.
  Vec2 MakeRoom(Vec2 contentSize);
  static void Place(Node& child, Vec2 topLeft);
};

// One row or one column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static void Describe(ClassInfo& info);

  // Along the row or column, a child with a graphic takes that graphic's preferred size.
  bool fitChildren = false;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}
  void Arrange(const std::vector<Node*>& children) override;

 private:
  int axis_;
};

// Left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

// Top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size from the top left, as many to a row as fit.
class GridLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(ClassInfo& info);

  Vec2 cellSize{100};
  // Fills a column before it starts the next.
  bool columnsFirst = false;

 protected:
  void Arrange(const std::vector<Node*>& children) override;
};

}  // namespace Engine
