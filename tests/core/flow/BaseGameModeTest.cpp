/*
 * Plays a level on a node tree with just a wrong and a right item and reads its feedback as words.
 * The fixture turns each event it subscribes to into a word in `heard`. HeardWithin lets time
 * pass, then returns the words and empties the string, so calls in a row check successive
 * stretches of time.
 */
#include "core/flow/BaseGameMode.h"

#include "core/config/ConfigData.h"
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

struct TestLevel : BaseGameMode {
  using BaseGameMode::CompleteAfter;
  using BaseGameMode::OnGameComplete;
  using BaseGameMode::OnGameEnd;
  using BaseGameMode::ShowRightAndComplete;
  using BaseGameMode::ShowWrong;
  using BaseGameMode::ShowWrongAt;
  using BaseGameMode::UseSingleTouch;
  using BaseGameMode::Win;
  void OnUpdate() override { ++updates; }
  int updates = 0;
};

struct BaseGameModeTest : WorldTest {
  BaseGameModeTest() {
    ConfigData::Slot<Game_LevelCfg>().emplace().InitMap({Game_LevelCfg{}});
    level.InitView(data);
    Note(EventId_ScreenBlock, "block");
    Note(EventId_Vibrate, "vibrate");
    Note(EventId_PlayHpCostAnimation, "crossed");
    Note(EventId_LevelComplete, "complete");
    Subscribe(EventId_PlayAudio, this, [this](const std::string& clip) { heard += clip + " "; });
    Step();
  }
  void Note(EventId id, const std::string& word) {
    Subscribe(id, this, [this, word] { heard += word + " "; });
  }
  std::string HeardWithin(float seconds) {
    Wait(seconds);
    return std::exchange(heard, {});
  }

  LevelData data{0};
  // Must stay above `cross` and `level`, which are taken from it: members are built in the order
  // they are declared.
  Node& root = Build(R"({"name": "Level", "children": [{"name": "WrongItem", "components": {"WrongItem": {}}},
                                                       {"name": "RightItem", "components": {"RightItem": {}}}]})");
  Node& cross = root.Require("WrongItem");
  TestLevel& level = root.Add<TestLevel>();
  std::string heard;
};

TEST_F(BaseGameModeTest, TheCrossPlaysCallsBackAndFadesUnlessItIsShownAgain) {
  level.ShowWrongAt({1, 2}, {.then = {this, [this] { heard += "then "; }}});
  EXPECT_THAT(cross.Position(), IsAt(1, 2));
  EXPECT_EQ(HeardWithin(0.2f), "block wrong ");
  EXPECT_EQ(HeardWithin(0.5f), "then crossed ");
  EXPECT_LT(cross.opacity, 1);

  // The cross is 0.7 seconds in and already fading. Showing it again has to stop that fade, or it
  // would not be fully opaque half a second later. Without blocking, the word "block" is missing
  // too.
  level.ShowWrong({.block = false});
  EXPECT_EQ(HeardWithin(0.5f), "wrong crossed ");
  EXPECT_TRUE(cross.IsActive() && cross.opacity == 1 && cross.scale == Vec2(1));
  Wait(0.5f);
  EXPECT_FALSE(cross.IsActive());
}

TEST_F(BaseGameModeTest, TheTickAndTheCompletionComeOncePerPlay) {
  // The second round passes only if OnResetLevel lets both Win and the completion happen again.
  for (int play = 0; play < 2; ++play) {
    EXPECT_TRUE(level.Win());
    EXPECT_FALSE(level.Win());
    level.ShowRightAndComplete(1);
    // A completion is already under way, so this shorter delay neither hastens it nor adds
    // another: "complete" is heard once, between 1.4 and 1.6 seconds.
    level.CompleteAfter(0.2f);
    EXPECT_EQ(HeardWithin(1.4f), "block vibrate pass ");
    EXPECT_EQ(HeardWithin(0.2f), "complete ");
    level.OnGameComplete();
    EXPECT_EQ(HeardWithin(2), "");
    level.OnResetLevel();
  }
}

TEST_F(BaseGameModeTest, NoWrongMoveOutlivesTheWin) {
  level.ShowWrong();
  EXPECT_EQ(HeardWithin(0.1f), "block wrong ");
  // The first cross is 0.1 seconds old and has not reported "crossed" yet; the win cancels that,
  // and the wrong move after it is ignored.
  level.ShowRightAndComplete();
  level.ShowWrong();
  EXPECT_EQ(HeardWithin(1), "pass complete ");
}

TEST_F(BaseGameModeTest, AnEndedLevelStopsUpdatingButCanStillGoWrong) {
  level.OnGameEnd();
  level.OnGameEnd();
  level.ShowWrong();
  level.updates = 0;
  // Two calls to OnGameEnd give one "block vibrate"; the second "block" comes from the wrong move.
  EXPECT_EQ(HeardWithin(1), "block vibrate block wrong crossed ");
  EXPECT_EQ(level.updates, 0);
  level.OnResetLevel();
  Step();
  EXPECT_EQ(level.updates, 1);
}

TEST_F(BaseGameModeTest, MultiTouchComesBackWhenALevelIsLeftUnsolved) {
  level.UseSingleTouch();
  EXPECT_FALSE(Service<Input>().multiTouchEnabled);
  // The level goes without a win or a reset, so its destruction alone has to restore multi-touch.
  root.Destroy();
  EXPECT_TRUE(Service<Input>().multiTouchEnabled);
}

}  // namespace
}  // namespace Tolvan
