#include "engine/animation/SkeletonView.h"
#include "support/GameTest.h"

using namespace Tolvan;

namespace {

class DropAndSwipeLevelsTest : public GameTest {
 protected:
  static const std::string& Playing(std::string_view path) {
    return Playtest::Session::LevelRoot()->Require<SkeletonView>(path).CurrentAnimation();
  }
};

TEST_F(DropAndSwipeLevelsTest, TheStarLookGoesOnInEitherOrderAndAWrongThingBetweenKeepsTheFirst) {
  Game().OpenLevel(1065);
  Play("drag Items/qunzi to SkeleonRole then expect hidden Items/qunzi");
  EXPECT_EQ(Playing("SkeleonRole"), "animation2");
  Play("drag Items/Teapot to SkeleonRole then expect cross");
  EXPECT_EQ(Playing("SkeleonRole"), "animation2");
  Play("drag Items/tuoba to SkeleonRole then expect complete");
  EXPECT_EQ(Game().crosses, 1);
}

TEST_F(DropAndSwipeLevelsTest, NothingIsJudgedWhileTheMonkeyClimbsEvenTheClimbThatWins) {
  Game().OpenLevel(1066);
  // The pole let go of during a fall goes back and counts for nothing; after the fall it holds.
  Play("drag bg/Items/shuzhi to bg/tizi/box then wait 0.3 then drag bg/Items/tiegan to bg/tizi/box at 2000");
  Play("wait 0.3 then expect near bg/Items/tiegan bg/Items+(-290,0) 2 then expect cross then wait 1.5");
  // A branch let go of while he climbs the pole neither breaks nor wins a second time.
  Play("drag bg/Items/tiegan to bg/tizi/box at 2500 then drag bg/Items/shuzhi to bg/tizi/box at 2500");
  Play("expect complete");
  Game().Wait(2);
  EXPECT_EQ(Playing("bg/SkeletonHouzi"), "animation4");
  EXPECT_EQ(Game().crosses, 1);
  EXPECT_EQ(Game().completions, 1);
}

TEST_F(DropAndSwipeLevelsTest, TheFrogsTongueKeepsUpWithASlowPull) {
  Game().OpenLevel(1006);
  const Node& tongue = Playtest::Session::LevelRoot()->Require("Items/Item2/frog/frog/tongueImg");
  const float before = tongue.Size().x;
  Play("press Items/Item2/frog/tongue/Grip then move to Items/Item2/frog/tongue/Grip+(60,0) at 150");
  EXPECT_NEAR(tongue.Size().x, before + 60, 0.5f);
  Play("release");
}

TEST_F(DropAndSwipeLevelsTest, TheRemotePressedTwiceAtOnceShowsOneCross) {
  Game().OpenLevel(1069);
  Play("tap yaokong then tap yaokong then wait 1");
  EXPECT_EQ(Game().crosses, 1);
}

// The socket shows beside the set, so plugging in before the set is rolled aside works as well.
TEST_F(DropAndSwipeLevelsTest, TheSocketTappedBeforeTheSwipeSolves) {
  Game().OpenLevel(1069);
  Play("tap temp/chazuo then expect complete");
  EXPECT_EQ(Game().crosses, 0);
}

}  // namespace
