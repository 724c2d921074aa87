/*
 * Spoils level 1001 in one way at a time and checks that the script player or the walkthrough
 * fails with a text that gives the right reason. FailureOf hands back that text as an optional, so
 * a run that wrongly passes yields an empty one and fails the match too. The fixture opens the
 * level before each test, and the target node is looked up anew in whatever level is open then.
 */
#include "engine/ui/Image.h"
#include "playtest/Checks.h"
#include "playtest/Walkthrough.h"
#include "support/GameTest.h"

namespace Tolvan::Playtest {
namespace {

using testing::HasSubstr;
using testing::Optional;

// A walkthrough proves a level only if it fails where a player would.
class ScriptTest : public GameTest {
 protected:
  ScriptTest() { Game().OpenLevel(1001); }
  static Node& Bat() { return Session::LevelRoot()->Require("Items/Correct"); }
  std::optional<std::string> FailureOfWalkthrough() {
    return FailureOf([this] { Walkthrough(1001).PlayIn(Game()); });
  }
};

TEST_F(ScriptTest, FailsOnATargetThatAFingerCannotReach) {
  const auto cover = [] {
    Node& sheet = Node::Create("Sheet", Bat().Parent());
    sheet.anchoredPosition = Bat().anchoredPosition;
    sheet.sizeDelta = {600, 600};
    // The sheet can't be seen at alpha 0, yet it must still count as covering the target.
    sheet.Add<Image>().color.a = 0;
  };
  const std::pair<std::function<void()>, const char*> cases[] = {
      {cover, "covered"},
      {[] { Bat().anchoredPosition.x = 2000; }, "off screen"},
      {[] { Bat().SetActive(false); }, "hidden"},
      {[] { Bat().scale = Vec2{0.2f}; }, "a finger needs"},
  };
  for (const auto& [spoil, reason] : cases) {
    // Opening the level again undoes what the previous case spoiled.
    Game().OpenLevel(1001);
    spoil();
    EXPECT_THAT(FailureOf([this] { Play("tap Items/Correct"); }), Optional(HasSubstr(reason)));
  }
}

TEST_F(ScriptTest, FailsOnInputThatNeverComesBack) {
  Publish(EventId_ScreenBlock);
  Game().Step();
  EXPECT_THAT(FailureOfWalkthrough(), Optional(HasSubstr("stayed blocked")));
}

TEST_F(ScriptTest, FailsOnASecondCompletion) {
  Subscribe(EventId_LevelComplete, this, [this](LevelData* level) {
    // Unsubscribing comes first, or the event published next would call this handler again without
    // end.
    Unsubscribe(*this);
    Publish(EventId_LevelComplete, level);
  });
  EXPECT_THAT(FailureOfWalkthrough(), Optional(HasSubstr("second time")));
}

TEST_F(ScriptTest, FailsOnALoggedErrorAndOnALevelWithoutAWalkthrough) {
  Session::Level()->CallLater([] { Bat().Require("Nothing"); }, 0);
  EXPECT_THAT(FailureOfWalkthrough(), Optional(HasSubstr("Nothing")));
  EXPECT_THAT(FailureOf([] { Walkthrough{9999}; }), Optional(HasSubstr("no walkthrough")));
}

}  // namespace
}  // namespace Tolvan::Playtest
