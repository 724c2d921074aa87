/*
 * Feeds runs of numbers to a plain and a virtual item list and reads back which items stand in the
 * node tree, and in what order. Both lists copy the inactive "Item" node of one shared page, and
 * Shown() collects the data of the NumberItem components below a list. The order it returns is
 * that of the child nodes, which in the virtual list differs from the order of the data.
 */
#include "support/PointerTest.h"
#include "ui/framework/AItemList.h"
#include "ui/framework/AToggle.h"
#include "ui/framework/AVirtualScrollView.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

struct NumberItem : AItemRenderer<int> {};
REGISTER_COMPONENT(NumberItem);

std::vector<int> Numbers(int first, int count) {
  std::vector<int> numbers;
  while (count-- > 0) numbers.push_back(first++);
  return numbers;
}

std::vector<int> Shown(const Node& list) {
  std::vector<int> numbers;
  for (const auto* item : list.GetInChildren<NumberItem>()) numbers.push_back(item->Data());
  return numbers;
}

class ItemListsTest : public PointerTest {
 protected:
  Node& page = Build(R"({"name": "Page", "children": [
    {"name": "Item", "active": false, "size": [100, 100], "components": {"NumberItem": {}, "AToggle": {"Sound": "Empty"}}},
    {"name": "List", "components": {"AItemList": {"itemGo": "Item"}, "ToggleGroup": {}}},
    {"name": "View", "size": [100, 600], "components": {"AVirtualScrollView": {"ItemRenderer": "Item"}}, "children": [
      {"name": "Content", "size": [100, 0], "at": [0, 300], "pivot": [0.5, 1],
       "components": {"VerticalLayoutGroup": {}}}]}]})",
                     &canvas);
  AItemList& list = page.Require<AItemList>("List");
  AVirtualScrollView& view = page.Require<AVirtualScrollView>("View");
};

TEST_F(ItemListsTest, AListPoolsItsSurplusItemsAndTakesThemAlongWhenItGoes) {
  list.RefreshData(Numbers(0, 5));
  // The fifth item becomes surplus when the list shrinks to three. Finding the same node there
  // after the list grows again proves that it was pooled and not made anew.
  const Ref<Node> last = list.GetNode().Child(4);
  list.RefreshData(Numbers(10, 3));
  EXPECT_THAT(Shown(list.GetNode()), ElementsAre(10, 11, 12));
  list.RefreshData(Numbers(0, 5));
  EXPECT_EQ(last, &list.GetNode().Child(4));

  list.RefreshData(Numbers(0, 0));
  page.Destroy();
  EXPECT_FALSE(last);
}

TEST_F(ItemListsTest, ChoosingAToggleItemReportsTheOneSwitchedOffAndThenItself) {
  std::vector<int> taps;
  list.SetItemTap({this, [&](IAItemRenderer& item) { taps.push_back(item.SubData().ValueOr(-1)); }});
  list.RefreshData(Numbers(0, 3));
  // Choosing 0 reports 0. Choosing 2 reports 0, which goes off, and then 2. The repeated 2 and the
  // indices -1 and 3, both outside the three items, report nothing.
  for (const int index : {0, 2, 2, -1, 3}) list.SetDefaultItemTap(index);
  EXPECT_THAT(taps, ElementsAre(0, 0, 2));
}

TEST_F(ItemListsTest, AVirtualViewMovesItsFirstItemToTheEndAndHandsNewDataToItemsInPlace) {
  view.RefreshData(Numbers(0, 100));
  // Items are 100 high, so seven cover the 600 of the view plus a partly scrolled one. At offset
  // 101 item 0 has left the view and is reused for number 7, whose centre lies at -(7 * 100 + 50)
  // = -750.
  view.SetOffset({0, 101});
  Wait(0.1f);
  EXPECT_THAT(Shown(view.content), ElementsAre(7, 1, 2, 3, 4, 5, 6));
  EXPECT_THAT(view.content->Child(0).LocalPosition(), IsAt(0, -750));

  view.RefreshData(Numbers(1000, 100));
  // The nodes keep their places and only take new data, so the one at index 7 still comes first.
  EXPECT_THAT(Shown(view.content), ElementsAre(1007, 1001, 1002, 1003, 1004, 1005, 1006));
  view.RefreshData(Numbers(0, 0));
  EXPECT_THAT(Shown(view.content), testing::IsEmpty());
  page.Destroy();
  Wait(0.1f);
}

}  // namespace
}  // namespace Tolvan
