/*
 * Builds badges bound to dot ids and checks that switching a dot shows its own badges and those of
 * the dots above it, where dot 2 lies below dot 1. The manager is a shared instance, and rows
 * added with CreateRegister extend its tree.
 */
#include "support/WorldTest.h"
#include "ui/framework/ARedDot.h"
#include "ui/framework/RedDotManager.h"

namespace Tolvan {
namespace {

class RedDotTest : public WorldTest {
 protected:
  static ARedDot& Badge(int id) {
    return Build(fmt::format(R"({{"name": "Badge", "components": {{"ARedDot": {{"DotId": {}}}}}}})", id))
        .Require<ARedDot>();
  }
  static bool Shows(const ARedDot& badge) { return badge.GetNode().IsActive(); }

  RedDotManager& dots = RedDotManager::instance();
};

TEST_F(RedDotTest, ADotShowsOnItsOwnBadgesAndOnThoseAbove) {
  ARedDot &none = Badge(0), &root = Badge(1), &leaf = Badge(2);
  // A second badge on dot 2 is destroyed before the dot is switched on, so the switch has to cope
  // with a badge that has gone.
  ARedDot& gone = Badge(2);
  Step();
  EXPECT_FALSE(Shows(none) || Shows(root) || Shows(leaf));
  gone.GetNode().Destroy();
  Step();

  dots.SetAcive(2, true);
  EXPECT_TRUE(Shows(root) && Shows(leaf));
  // Dot 1 is now on in its own right, so it stays on when dot 2 goes off.
  dots.SetAcive(1, true);
  dots.SetAcive(2, false);
  EXPECT_TRUE(Shows(root) && !Shows(leaf));
  leaf.SetRedDotId(1);
  EXPECT_TRUE(Shows(leaf));
}

TEST_F(RedDotTest, ACycleOrASecondParentIsRefused) {
  dots.CreateRegister({3, 2});
  // With 3 below 2 and 2 below 1, the row {1, 3} would close a circle, {4, 4} is its own parent,
  // and {3, 1} would give 3 a second parent.
  for (const RedDotData row : {RedDotData{1, 3}, {4, 4}, {3, 1}}) EXPECT_THROW(dots.CreateRegister(row), Error);
  dots.SetAcive(3, true);
  EXPECT_TRUE(dots.IsActive(1));
}

}  // namespace
}  // namespace Tolvan
