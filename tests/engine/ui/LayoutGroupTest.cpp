/*
 * Checks the sizes and positions that row, column and grid groups give to their node and its
 * children. Each test builds a small tree from JSON, lets a step or a direct call lay it out, and
 * compares the numbers. Child positions are measured from the parent's centre and refer to the
 * child's pivot.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Label.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

using LayoutGroupTest = WorldTest;

TEST_F(LayoutGroupTest, ARowFitsAroundItsActiveChildrenWhateverTheirPivots) {
  Node& row = Build(R"({"name": "A", "size": [0, 100], "components": {"HorizontalLayoutGroup":
      {"spacing": 10, "padding": [20, 30, 5, 0], "fitWidth": true, "verticalAlign": "top"}},
    "children": [{"name": "B", "size": [100, 40]}, {"name": "B", "size": [70, 70], "active": false}, {"name": "B", "size": [40, 20], "pivot": [0, 0]}]})");
  Step();
  // 20 + 100 + 10 + 40 + 30 = 200: the inactive child takes neither width nor spacing.
  EXPECT_THAT(row.Size(), IsAt(200, 100));
  EXPECT_THAT(row.Child(0).LocalPosition(), IsAt(-30, 25));
  // The space inside starts at x -80 and y 45. The last child's left edge is at -80 + 100 + 10 =
  // 30 and its bottom at 45 - 20 = 25, which is its position because its pivot is the lower left
  // corner.
  EXPECT_THAT(row.Child(2).LocalPosition(), IsAt(30, 25));

  row.Require<LayoutGroup>().SetEnabled(false);
  row.Child(1).SetActive(true);
  Step();
  // A disabled group leaves the row alone; an enabled one would have widened it to 280 for the
  // third child.
  EXPECT_THAT(row.Size(), IsAt(200, 100));
}

TEST_F(LayoutGroupTest, AColumnGrowsWithItsText) {
  Node& box = Build(R"({"name": "A", "size": [340, 0],
    "components": {"VerticalLayoutGroup": {"padding": 20, "fitChildren": true, "fitHeight": true}},
    "children": [{"name": "B", "size": [300, 10], "components": {"Label": {"text": "Too long a line for one row"}}}]})");
  box.Require<LayoutGroup>().LayOutNow();
  const Label& label = box.Child(0).Require<Label>();
  EXPECT_EQ(label.LineCount(), 2);
  EXPECT_EQ(label.ShownFontSize(), 36);
  // The label's height has to be set before the box's: the text wraps within 340 - 40 = 300, and
  // the box then adds 20 above and below.
  EXPECT_NEAR(box.Size().y, label.TextBounds().Size().y + 40, 0.01);
}

TEST_F(LayoutGroupTest, AGridFillsRowsOrColumnsFromTheTopLeft) {
  Node& node = Build(
      R"({"name": "A", "size": [210, 320], "children": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}],
    "components": {"GridLayoutGroup": {"cellSize": 100, "spacing": 10, "align": "left", "verticalAlign": "top"}}})");
  Step();
  // Two columns (100 + 10 + 100 = 210) and three rows (320) fit, so child 2 starts the second row.
  // With columnsFirst it ends the first column instead.
  EXPECT_THAT(node.Child(1).LocalPosition(), IsAt(55, 110));
  EXPECT_THAT(node.Child(2).LocalPosition(), IsAt(-55, 0));

  node.Require<GridLayoutGroup>().columnsFirst = true;
  Step();
  EXPECT_THAT(node.Child(2).LocalPosition(), IsAt(-55, -110));
  EXPECT_THAT(node.Child(3).LocalPosition(), IsAt(55, 110));
}

}  // namespace
