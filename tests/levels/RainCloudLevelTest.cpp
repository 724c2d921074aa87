/*
 * Runs the rain cloud level through losing and winning runs, with BtnPlay starting each run and a
 * hold on the cloud steering it. The tests watch the number of drop nodes, the places after a
 * reset, and whether a drop outside a run counts against the player.
 */
#include "support/GameTest.h"

using namespace Tolvan;

namespace {

// The girl who walks home under a rain cloud (level 1112).
class RainCloudLevelTest : public GameTest {
 protected:
  void SetUp() override { Game().OpenLevel(1112); }
  Node& At(std::string_view path) { return Game().LevelRoot()->Require(path); }
  int Drops() { return At("bg/Obj_bullet").ChildCount(); }
};

TEST_F(RainCloudLevelTest, DropsThatReachTheGroundAreUsedAgain) {
  Play("tap BtnPlay then expect cross");
  const int afterOneRun = Drops();
  EXPECT_GT(afterOneRun, 0);
  // Drops are taken from those already under Obj_bullet, so a second run like the first must not
  // add any.
  Play("wait 1 then tap BtnPlay then expect cross");
  EXPECT_EQ(Drops(), afterOneRun);
}

TEST_F(RainCloudLevelTest, LettingGoAfterAHitLeavesTheCloudWhereTheResetPutsIt) {
  Play("tap BtnPlay then wait 1.3 then hold bg/SkeletonKeji 0.4 then expect cross then wait 2");
  EXPECT_NEAR(At("bg/SkeletonKeji").anchoredPosition.x, 484, 0.01);
  EXPECT_NEAR(At("bg/SkeletonNan").anchoredPosition.x, 241, 0.01);
  Play("tap BtnPlay then wait 0.5 then hold bg/SkeletonKeji 3 then expect complete");
}

TEST_F(RainCloudLevelTest, ADropOnHerOutsideARunIsNoWrongMove) {
  Node& girl = At("bg/SkeletonNan");
  // Puts a live drop right on the girl and gives the contact 0.2 seconds to be noticed.
  const auto dropOnHer = [&] {
    Node& drop = At("bg/Obj_shi").Duplicate(&At("bg/Obj_bullet"));
    drop.SetActive(true);
    drop.SetPosition(girl.Position());
    Game().Wait(0.2f);
  };
  dropOnHer();
  EXPECT_EQ(Game().crosses, 0);
  Play("tap BtnPlay then wait 0.5 then hold bg/SkeletonKeji 3 then expect complete");
  dropOnHer();
  EXPECT_EQ(Game().crosses, 0);
  EXPECT_FALSE(At("bg/Obj_state2").IsActive());
}

}  // namespace
