/*
 * Checks scrolling by finger, wheel and code, and the grid that shows many items with few cells.
 * The tests send pointer input to a view 400 units high and read its offset, which is 0 at the top
 * and grows as later content comes into view. Time matters throughout: glides, springs and timed
 * scrolls go on over the steps after the input.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGrid.h"
#include "support/PointerTest.h"

namespace Engine {
namespace {

class ScrollViewTest : public PointerTest {
 protected:
  // A view 400 high over content 2000 high, scrolled to the top.
  template <class T = ScrollView>
  T& MakeView() {
    Node& view = Box("View", {0, 0}, {400, 400});
    // Half the content's height less half the view's is 800, so at y -800 their top edges meet.
    Box("Content", {0, -800}, {400, 2000}, &view);
    return view.Add<T>();
  }
  void Swipe(float fromY, float stepY) {
    Press({0, fromY});
    // The finger also drifts one unit sideways per move, so a swipe is never perfectly straight.
    for (int i = 1; i <= 6; ++i) MoveTo({i, fromY + i * stepY});
  }
};

TEST_F(ScrollViewTest, AFlingGlidesOnUntilItIsTouchedButAFingerAtRestLeavesNoGlide) {
  ScrollView& view = MakeView();
  Swipe(-150, 20);
  // The finger moves 120 units, but the first 20 go into starting the drag.
  EXPECT_THAT(view.Offset(), IsAt(0, 100));
  Release();
  Step(10);
  EXPECT_GT(view.Offset().y, 200);

  Swipe(-150, 20);
  Step(20);
  const float held = view.Offset().y;
  Release();
  Step(20);
  EXPECT_NEAR(view.Offset().y, held, 0.01);
}

TEST_F(ScrollViewTest, AnElasticEndGivesAndSpringsBackEvenWhenInputIsBlockedMeanwhile) {
  ScrollView& view = MakeView();
  Swipe(150, -20);
  // Past the end the content follows, but by less than the 100 units it would move freely.
  EXPECT_THAT(view.Offset().y, testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
  eventSystem.SetEnabled(false);
  Wait(1);
  EXPECT_THAT(view.Offset(), IsAt(0, 0));

  eventSystem.SetEnabled(true);
  Release();
  view.movement = ScrollView::Movement::Clamped;
  Swipe(150, -20);
  EXPECT_THAT(view.Offset(), IsAt(0, 0));
}

TEST_F(ScrollViewTest, TheWheelScrollsAsFarAsTheEnd) {
  ScrollView& view = MakeView();
  input.Move(0, OnScreen({0, 0}));
  input.TurnWheel(-50);
  Wait(1);
  // The furthest offset is 2000 - 400, however far the wheel turns.
  EXPECT_THAT(view.Offset(), IsAt(0, 1600));
}

TEST_F(ScrollViewTest, AWobblyTapStillClicksWhenThereIsNothingToScroll) {
  ScrollView& view = MakeView();
  int clicks = 0;
  view.content->Add<Button>().onClick.Add(this, [&] { ++clicks; });
  // The tall content must come first, since the count is never reset: it expects 0 clicks, then 1.
  for (const float height : {2000.f, 400.f}) {
    view.content->SetSize({400, height});
    view.SetOffset({0, 0});
    Swipe(0, 3);
    Release();
    EXPECT_EQ(clicks, height == 400);
  }
}

// Counts the cells made and names each cell after the item it shows, so that reuse and refilling
// can both be seen from outside.
struct NumberGrid : RecyclingGrid {
  void SetUpCell(Node&) override { ++made; }
  void ShowItem(Node& cell, int index) override { cell.name = prefix + std::to_string(index); }
  int made = 0;
  std::string prefix;
};

TEST_F(ScrollViewTest, AGridReusesItsCellsAndRefillsThemWithNewItems) {
  auto& grid = MakeView<NumberGrid>();
  grid.cellTemplate = std::make_shared<Template>(R"({"name": "Cell", "size": [100, 100]})");
  grid.SetCount(3000);
  grid.ScrollTo(1502, 0.5f, Ease::Linear, 0.5f);
  Wait(0.5f);
  ASSERT_TRUE(grid.CellOf(1502));
  EXPECT_EQ(grid.CellOf(1502)->name, "1502");
  // Items stand in three columns at x -100, 0 and 100. 1502 is 3 * 500 + 2, which puts it in the
  // third, and the scroll brings it to the middle of the view.
  EXPECT_THAT(grid.CellOf(1502)->Position() * kCanvasUnitsPerWorldUnit, IsAt(100, 0));
  EXPECT_LE(grid.made, 18);

  // Changing the prefix shows whether SetCount fills cells again that already exist. The shorter
  // list also brings the view back to the top, so item 1 stands at 200 - 50 = 150.
  grid.prefix = "new ";
  grid.SetCount(2);
  EXPECT_EQ(grid.CellOf(1)->name, "new 1");
  EXPECT_THAT(grid.CellOf(1)->Position() * kCanvasUnitsPerWorldUnit, IsAt(0, 150));
  grid.SetCount(0);
  // A jump to an item that an empty grid does not have must not bring a cell back.
  grid.JumpTo(5, 0);
  for (const Node* cell : grid.content->Children()) EXPECT_FALSE(cell->IsActive());
}

}  // namespace
}  // namespace Engine
