/*
 * Plays the seesaw level in both orders of lifting the two riders off, and the level where an eye
 * is dragged onto a head. The beam's angle tells the state of the seesaw: 10 one way, -10 the
 * other, 0 once both riders are off.
 */
#include "support/GameTest.h"

using namespace Tolvan;

namespace {

class SeesawAndEyeLevelsTest : public GameTest {
 protected:
  // Within this class the function hides the type of the same name, hence the qualified
  // Engine::Node.
  static Engine::Node& Node(std::string_view path) { return Playtest::Session::LevelRoot()->Require(path); }
  static float Beam() { return Node("bg/Obj_gan").angle; }
};

TEST_F(SeesawAndEyeLevelsTest, TheBagTipsTheSeesawTheOtherWayAndOnceDadIsOffItWeighsNothing) {
  Game().OpenLevel(1116);
  Play("drag Items/bao to bg/Obj_gan/Obj_role1 then wait 0.4 then expect hidden Items/bao");
  EXPECT_NEAR(Beam(), 10, 0.01);
  // The cross blocks nothing: Dad can be lifted off the moment it shows.
  Play("expect cross then hurry then drag bg/Obj_gan/Obj_role2 to (280,-330) then expect hidden bg/Obj_gan/Obj_role2");
  Play("expect shown Items/bao then wait 0.4");
  EXPECT_NEAR(Beam(), 10, 0.01);
  // With Dad gone the bag is refused: it stays in view and the count of crosses stays at 1.
  Play("drag Items/bao to bg/Obj_gan/Obj_role1 then wait 1 then expect shown Items/bao");
  EXPECT_EQ(Game().crosses, 1);
  Play("drag bg/Obj_gan/Obj_role1 to (-280,-330) then expect complete");
  EXPECT_NEAR(Beam(), 0, 0.01);
  EXPECT_EQ(Game().crosses, 1);
}

TEST_F(SeesawAndEyeLevelsTest, TheGirlOffFirstLeavesTheTiltAndDadOffThenLevelsIt) {
  Game().OpenLevel(1116);
  Play("drag bg/Obj_gan/Obj_role1 to (-280,-330) then wait 0.5");
  EXPECT_NEAR(Beam(), -10, 0.01);
  Play("drag bg/Obj_gan/Obj_role2 to (280,-330) then expect complete");
  EXPECT_NEAR(Beam(), 0, 0.01);
}

TEST_F(SeesawAndEyeLevelsTest, TheEyeLetGoShortOfTheHeadStaysAndNearItSnapsOnOnce) {
  Game().OpenLevel(1115);
  Play("drag bg/Image/Obj_yan to (160,20) then wait 0.5 then expect near bg/Image/Obj_yan (160,20) 2");
  Play("expect hidden bg/yu");
  Play("drag bg/Image/Obj_yan to (170,20) to (250,120) then expect complete");
  // Let go at (250,120), the eye must land on exactly this spot, so the comparison allows no
  // tolerance.
  EXPECT_EQ(Node("bg/Image/Obj_yan").anchoredPosition, Engine::Vec2(215, 59));
  EXPECT_EQ(Game().completions, 1);
}

}  // namespace
