/*
 * Plays the levels that run on physics, mainly the harbour, where a button drops fish and drawn
 * lines guide them to the cats. The tests look at what is left behind in the Fish node, among the
 * world's roots and in the simulation, after wins, resets, losses and early destruction.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Template.h"
#include "mechanics/catfish/CatItem.h"
#include "mechanics/strokes/DrawLine.h"
#include "support/GameTest.h"
#include "ui/framework/AButton.h"

using namespace Tolvan;

namespace {

class PhysicsLevelsTest : public GameTest {
 protected:
  static bool HasRoot(std::string_view name) {
    return std::ranges::any_of(World::Current().Roots(), [name](const auto& root) { return root->name == name; });
  }
  // A second instance, whose loads are still on their way.
  static Node& Fresh(int id) {
    // This bypasses OpenLevel, so the test that asks for the instance has to destroy it as well.
    return Assets::Require<Template>(fmt::format("Assets/Adr/Template/UI/Levels/Level{}", id))->Instantiate();
  }
};

TEST_F(PhysicsLevelsTest, ASnowmanLostAfterTheWinChangesNothing) {
  Game().OpenLevel(1209);
  Play("drag (-310,-325) to (-300,50) to (50,50) to (70,-325) then expect complete");
  // The level is already won, so this late report of a wrong result must neither add a cross nor
  // take the win back.
  Publish(EventId_LevelResultWrong);
  Game().Wait(3);
  EXPECT_EQ(Game().crosses, 0);
  EXPECT_TRUE(Game().Level()->IsWon());
  Game().WaitForInput();

  Game().OpenLevel(1001);
  EXPECT_FALSE(HasRoot("3D_Level1209") || HasRoot("Line"));
}

TEST_F(PhysicsLevelsTest, NothingIsMadeBeforeItHasLoadedOrAfterItsLevelIsGone) {
  Game();
  Fresh(1209).Destroy();
  Node& harbour = Fresh(2001);
  // The handlers are called directly, with no wait after Instantiate, so that they run before the
  // loads can finish. Neither a fish nor a line may come of it.
  harbour.Require<AButton>("TunnelBtn").onClick();
  harbour.Require<DrawLineItem>("DrawLineItem").onBeginDrag({0, 0});
  EXPECT_EQ(harbour.Require("Fish").ChildCount(), 0);
  EXPECT_THAT(harbour.GetInChildren<DrawLine>(), testing::IsEmpty());
  harbour.Destroy();
  Game().Wait(1);
  EXPECT_FALSE(HasRoot("3D_Level1209"));
}

TEST_F(PhysicsLevelsTest, ALostFishSaddensTheCatsForAWhileAndAResetClearsTheHarbour) {
  Game().OpenLevel(2001);
  const Node& level = *Game().LevelRoot();
  const auto& cat = level.Require<CatItem>("Smokey");
  Play("tap TunnelBtn then wait 2.5");
  EXPECT_EQ(cat.State(), CatState::Fail);
  // The sadness has to wear off by itself: Fail at 2.5 seconds after the tap, Idle at 4.5.
  Game().Wait(2);
  EXPECT_EQ(cat.State(), CatState::Idle);

  // The second round drops and draws in a harbour that has been reset once already.
  for (int round = 0; round < 2; ++round) {
    Play("tap TunnelBtn then drag (100,0) to (200,0)");
    Game().Level()->OnResetLevel();
    EXPECT_EQ(level.Require("Fish").ChildCount(), 0);
    EXPECT_THAT(level.GetInChildren<DrawLine>(), testing::IsEmpty());
  }
}

// A toy that is played for long drops many fish: those that are gone must not cost each frame for good.
TEST_F(PhysicsLevelsTest, FishThatAreLostOrEatenLeaveNothingBehind) {
  Game().OpenLevel(2001);
  const Node& fish = Game().LevelRoot()->Require("Fish");
  for (int dropped = 0; dropped < 4; ++dropped) Play("tap TunnelBtn then wait 0.3");
  Game().Wait(3);
  EXPECT_EQ(fish.ChildCount(), 0);

  // This line leads the fish to a cat, so the next three are eaten, where the four before were
  // lost.
  Play("drag (80,100) to (-40,-40) to (-150,-140)");
  for (int dropped = 0; dropped < 3; ++dropped) Play("tap TunnelBtn then wait 0.3");
  Game().Wait(3);
  EXPECT_EQ(Game().LevelRoot()->Require<CatItem>("Ginger").State(), CatState::Win);
  EXPECT_EQ(fish.ChildCount(), 0);
}

// Every fish that comes to rest stays in the harbour, so one that kept its place in the simulation would cost each step
// for good, the more so among many lines.
TEST_F(PhysicsLevelsTest, FishThatHaveComeToRestLieStillOutOfTheSimulation) {
  const std::pair<const char*, const char*> beds[] = {
      {"a shelf", "drag (-150,60) to (150,60)"},
      {"wedged between two lines", "drag (-100,195) to (100,195) then drag (-100,185) to (100,185)"},
  };
  for (const auto& [bed, lines] : beds) {
    Game().OpenLevel(1001);
    Game().OpenLevel(2001);
    Play(lines);
    for (int fish = 0; fish < 3; ++fish) Play("tap TunnelBtn then wait 0.4");
    Game().Wait(5);
    const std::vector<Node*> fish = Game().LevelRoot()->Require("Fish").Children();
    ASSERT_EQ(fish.size(), 3) << bed;

    // Places are compared two seconds apart, which catches a slow creep that a single look would
    // miss.
    std::vector<Vec2> places;
    for (const Node* one : fish) places.push_back(one->Position());
    Game().Wait(2);
    const auto inPlay = Service<PhysicsWorld>().CollidersInPlay();
    for (size_t i = 0; i < fish.size(); ++i) {
      EXPECT_TRUE(fish[i]->IsActiveInTree()) << bed;
      EXPECT_LT(glm::distance(fish[i]->Position(), places[i]), 1e-3f) << bed;
      // Lying still is not enough, since a resting fish could still be simulated: its collider
      // must be out of play too, while the fish itself stays visible.
      EXPECT_THAT(inPlay, testing::Not(testing::Contains(fish[i]->Get<Collider>()))) << bed;
    }
  }
}

}  // namespace
