#include "support/GameTest.h"

namespace Tolvan {
namespace {

using FinderLevelTest = GameTest;

TEST_F(FinderLevelTest, NothingMoreIsFoundAfterTheWin) {
  Play("open 1190");
  Node& things = Game().LevelRoot()->Require("Obj_item");
  // A second cat in the box, for which there is no slot.
  things.Require("cat").Duplicate(&things);
  Node& view = things.Require("Obj_kuang/View");
  view.Require("cat").Duplicate(&view);

  Play("press Obj_finder then move to Obj_item/cat+(0,-130) then wait 0.3");
  Play("move to Obj_item/cat+(20,-130) then wait 0.3 then release");
  EXPECT_TRUE(things.Find("cat"));
  Play("expect complete");
}

}  // namespace
}  // namespace Tolvan
