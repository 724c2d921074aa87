/*
 * Steps a FrameCycle over nodes whose children are the pages and records which page shows after
 * each step. This covers the opening page, the wrap to the first page, and books too short for the
 * opening page.
 */
#include "mechanics/FrameCycle.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FrameCycleTest : public WorldTest {
 protected:
  Node& Book(int pages) {
    Node& book = Node::Create("Book");
    for (int i = 0; i < pages; ++i) Node::Create(std::to_string(i), &book);
    return book;
  }
  // Gives the first active page, or -1 if none is, as in a book without pages.
  static int Shown(const Node& book) {
    for (int i = 0; i < book.ChildCount(); ++i)
      if (book.Child(i).IsActive()) return i;
    return -1;
  }
  // The cycle is taken by value, so each call runs its own copy from the opening page.
  std::vector<int> Pages(FrameCycle cycle, Node& book, int steps) {
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
      cycle.Step(book);
      shown.push_back(Shown(book));
    }
    return shown;
  }
};

TEST_F(FrameCycleTest, OpensOnItsPageAndThenGoesRoundFromTheFirst) {
  EXPECT_THAT(Pages(FrameCycle(1), Book(2), 5), ElementsAre(1, 0, 1, 0, 1));
  EXPECT_THAT(Pages(FrameCycle(), Book(3), 4), ElementsAre(2, 0, 1, 2));
}

TEST_F(FrameCycleTest, ABookTooShortForItsOpeningPageSkipsItAndSaysSoOnce) {
  Node& thin = Book(1);
  EXPECT_THAT(Pages(FrameCycle(1), thin, 3), ElementsAre(0, 0, 0));  // Left as it was.
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no frame 1")));
  EXPECT_THAT(Pages(FrameCycle(1), Book(0), 2), ElementsAre(-1, -1));
}

}  // namespace
}  // namespace Tolvan
