/*
 * Tests the play page: loading, restarting and skipping levels, the clock, the tips and what
 * happens when requests overlap. Most tests enter through OpenFirstLevel() and then tap buttons or
 * publish the events that the page listens to. ExpectLevel() lets everything settle and then
 * requires exactly one level node, of the given index and at rest. The page and its level are
 * looked up again on each use, since a restart or skip replaces the level node.
 */
#include "bridge/config/QRVConfig.h"
#include "core/assets/AdrResManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/HitTest.h"
#include "support/PagesTest.h"
#include "ui/pages/UIPlayGamePage.h"
#include "ui/pages/UITopBar.h"

namespace Tolvan {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PlayPageTest : public PagesTest {
 protected:
  void OpenFirstLevel() {
    // This starts from the home page. When the level select page is already open, tap its cell
    // directly instead.
    Play("tap BtnPlay then tap Content/#0");
    Settle();
  }
  UIPlayGamePage& Page() { return NodeOf("UIPlayGamePage").Require<UIPlayGamePage>(); }
  int LevelCount() { return Page().Require("GameContainer").ChildCount(); }
  void ExpectLevel(int index) {
    Settle();
    // A second child would be an old level that was not removed. The assertion ends the helper
    // early, as the checks below need a level to look at.
    ASSERT_EQ(LevelCount(), 1);
    EXPECT_EQ(Page().GameMode()->CurLevelData(), &LevelAt(index));
    EXPECT_EQ(Page().LevelNode()->LocalPosition(), Vec2(0));
  }
};

TEST_F(PlayPageTest, RestartMakesAFreshLevelWithAFullClockAndReturnDestroysIt) {
  OpenFirstLevel();
  const Ref<Node> first = Page().LevelNode();
  Play("expect text TimeCountLabel \"02:57\" then tap BtnRestart");
  ExpectLevel(0);
  EXPECT_FALSE(first);
  // A full clock holds about 180 seconds, so hardly any time has run since the restart.
  EXPECT_GT(Page().TimeLeft(), 178);

  Play("tap BtnReturn");
  Settle();
  EXPECT_EQ(LevelCount(), 0);
  // No holder may be left, or the level's template would stay loaded after the page closes.
  EXPECT_EQ(AdrResManager::HolderCount("Assets/Adr/Template/UI/Levels/Level1001.template"), 0);
}

TEST_F(PlayPageTest, SkippingCostsCoinsOrElseAnAdAndIsKept) {
  OpenFirstLevel();
  Play("expect shown BtnSkip/Price then tap BtnSkip");
  ExpectLevel(1);
  // A skip costs 20 coins. The 10 that remain are too few for another, so the button now offers an
  // ad, and skipping that way leaves the coins alone.
  EXPECT_EQ(Coins(), 10);

  Play("expect shown BtnSkip/Ad then tap BtnSkip");
  ExpectLevel(2);
  // The values below are read after the game was ended, so they have to come from the save.
  Kill();
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(LevelAt(1).levelState, LevelState::UnComplete);
  EXPECT_EQ(LevelAt(2).levelState, LevelState::UnPlay);
}

TEST_F(PlayPageTest, OnlyItsButtonsCatchTaps) {
  OpenFirstLevel();
  // With the level hidden, a hit in the grid of points below would come from the page itself,
  // which would then swallow taps meant for the level.
  Page().LevelNode()->SetActive(false);
  for (float y = 180; y < 1220; y += 20)
    for (float x = 5; x < 750; x += 20) ASSERT_EQ(HitTest({x, y}), nullptr) << x << ", " << y;
}

TEST_F(PlayPageTest, TheQuestionKeepsToTheRoomThatTheLevelLeaves) {
  OpenFirstLevel();
  const Node& question = Page().Require("TopCenter/LevelLabel");
  const auto place = [&](const char* json) { Page().PlaceLevel(*std::make_shared<Template>(json), LevelAt(0), false); };

  // A level that reserves a height of 0 leaves no room, so the question is hidden. The next
  // template states nothing, and there the question shows at least 450 units above the centre.
  place(R"({"name": "Own", "components": {"QuestionSpace": {"height": 0}}})");
  EXPECT_FALSE(question.IsActive());
  place(R"({"name": "Tall"})");
  EXPECT_TRUE(question.IsActive());
  EXPECT_GE(question.WorldBounds().min.y * kCanvasUnitsPerWorldUnit, 450);
  // Neither template has a game mode, so these errors are expected and taken out here.
  EXPECT_THAT(errors.Take(), testing::Each(HasSubstr("BaseGameMode")));
}

TEST_F(PlayPageTest, InputComesBackAfterAWrongMoveUnlessTheLevelIsWon) {
  OpenFirstLevel();
  // The order matters: the win is published in the second round and can't be undone for a later
  // one.
  for (bool won : {false, true}) {
    if (won) Publish(EventId_LevelComplete, LevelAt(0));
    Settle();
    Publish(EventId_ScreenBlock);
    Publish(EventId_PlayHpCostAnimation);
    Game().Step();
    // The wrong move lifts the block in the first round, but after the win input must stay
    // blocked.
    EXPECT_EQ(EventSystem::IsBlocked(), won);
    EXPECT_EQ(LevelAt(0).hp, LevelData::kFullHp);
  }
}

TEST_F(PlayPageTest, ARunOutOffersTimeOnceButNotAfterTheWin) {
  OpenFirstLevel();
  int runOuts = 0;
  Subscribe(EventId_TimeNotEnough, this, [&] { ++runOuts; });
  // Taking 179 from about 180 seconds leaves roughly one, so the clock runs out during the wait of
  // 2.
  Publish(EventId_TimeAdd, -179);
  Play("wait 2 then expect shown PopupAddTime then expect text TimeCountLabel \"00:00\"");
  EXPECT_EQ(runOuts, 1);

  // Two seconds are added, and the win comes before they are used up. Although the clock is
  // started again and runs down to zero, the count of run-outs must stay at 1.
  Publish(EventId_TimeAdd, 2);
  Publish(EventId_LevelComplete, LevelAt(0));
  Publish(EventId_StartGameTimeCount);
  Play("wait 4 then expect shown PopupLevelComplete");
  EXPECT_LE(Page().TimeLeft(), 0);
  EXPECT_EQ(runOuts, 1);
}

TEST_F(PlayPageTest, ALevelTimeOfNothingMeansTheDefault) {
  Settle();
  // Zero is not taken as a level without time; the page falls back to about 180 seconds.
  QRVConfig::data().level_time = 0;
  OpenFirstLevel();
  EXPECT_NEAR(Page().TimeLeft(), 179, 1);
}

TEST_F(PlayPageTest, TheTipsButtonOpensWhatWasBought) {
  OpenFirstLevel();
  const auto expectPopup = [&](const char* name) {
    Play(fmt::format("tap BtnTips then expect shown {}", name));
    Settle();
    // The popup is closed again so that the next tap on the tips button reaches the page.
    Ui().PopView();
    Settle();
  };
  expectPopup("PopupTipsOrAnswer");
  Publish(EventId_AdShowTips);
  // A tip bought before is announced again, so that the level can point it out again.
  int tipsShown = 0;
  // Subscribing after the purchase means that the one event counted comes from opening the popup.
  Subscribe(EventId_ShowTips, this, [&] { ++tipsShown; });
  expectPopup("PopupTips");
  EXPECT_EQ(tipsShown, 1);
  Publish(EventId_AdShowAnswer);
  expectPopup("PopupAnswer");
}

TEST_F(PlayPageTest, ShowsThatOverlapAtAnyMomentLeaveOneLevel) {
  OpenFirstLevel();
  for (EventId second : {EventId_RefreshCurrentGame, EventId_LoadNewLevel}) {
    // The second request comes this many frames after the first, from the same frame (0) to points
    // during and after the loading.
    for (int frames : {0, 1, 8, 16, 17, 24}) {
      SCOPED_TRACE(frames);
      Publish(EventId_LoadNewLevel, LevelAt(1));
      Game().Step(frames);
      Publish(second, LevelAt(2));
      // A refresh reloads the current level and ignores the one passed along, so level 1 stays. A
      // load request replaces it with level 2.
      ExpectLevel(second == EventId_LoadNewLevel ? 2 : 1);
    }
  }
}

TEST_F(PlayPageTest, AClosedPageLoadsNothing) {
  OpenFirstLevel();
  Play("tap BtnReturn");
  Settle();
  // The page has closed but its view may still hear events, so neither request may put a level
  // into it.
  Publish(EventId_LoadNewLevel, LevelAt(1));
  Publish(EventId_RefreshCurrentGame);
  Settle();
  EXPECT_EQ(LevelCount(), 0);
  Play("tap Content/#0");
  ExpectLevel(0);
}

TEST_F(PlayPageTest, ALevelThatIsMissingOrHasNoClassLeavesTheWayBackOpen) {
  OpenFirstLevel();
  // The template has no game mode, which must be logged without breaking the page for the steps
  // that follow.
  Page().PlaceLevel(*std::make_shared<Template>(R"({"name": "Bare"})"), LevelAt(0), true);
  Settle();
  EXPECT_THAT(errors.Take(), testing::ElementsAre(HasSubstr("BaseGameMode")));

  LoseAssets();
  // The restart can't find its template any more, yet the return button must still work.
  Play("tap BtnRestart then tap BtnReturn");
  Settle();
  EXPECT_THAT(errors.Take(), testing::ElementsAre(HasSubstr("Level1001")));
  EXPECT_TRUE(IsShown("UILevelSelectPage"));
}

TEST_F(PlayPageTest, HpChangesNeedNoIcons) {
  OpenFirstLevel();
  Page().PlayAni();
  Page().PlayHpToMaxAni();
  Settle();
  EXPECT_EQ(LevelAt(0).hp, LevelData::kFullHp - 1);
}

TEST_F(PlayPageTest, TwoFingersOnTheSkipButtonPayForOneSkip) {
  OpenFirstLevel();
  Coins() = 100;
  Play("press BtnSkip then press second BtnSkip");
  // The loop runs over a copy, because releasing a finger changes the list of touches.
  for (const Touch& touch : std::vector(Service<Input>().Touches())) Service<Input>().Release(touch.finger);
  ExpectLevel(1);
  // One skip takes 20 from the 100 coins. If the second finger's release paid as well, 60 would be
  // left and the level would be a different one.
  EXPECT_EQ(Coins(), 80);
}

TEST_F(PlayPageTest, ASkipWhoseAdEndsAfterTheWinPassesOverNothing) {
  OpenFirstLevel();
  Coins() = 0;
  // The ad takes 2 seconds and the win is published at once, so the skip is granted during the
  // wait of 3, when the level is already won. Closing the popup must lead to level 1, not on to
  // level 2.
  Play("ads succeed after 2 then tap BtnSkip");
  Publish(EventId_LevelComplete, LevelAt(0));
  Play("wait 3 then tap LevelComplete1/BtnClose");
  ExpectLevel(1);
}

TEST_F(PlayPageTest, APageThatIsSlidingOutLoadsAndOffersNothing) {
  OpenFirstLevel();
  Play("tap BtnReturn");
  // Both events arrive while the page is still sliding out, with no settling in between. A popup
  // or a new level now would end up over the level select page.
  Publish(EventId_TimeNotEnough, true);
  Publish(EventId_LoadNewLevel, LevelAt(1));
  Settle();
  EXPECT_THAT(Stack(), testing::ElementsAre("UIHomePage", "UILevelSelectPage"));
  EXPECT_EQ(UITopBar::Instance()->pageState, UITopBar::PageState::LevelSelect);
}

}  // namespace
}  // namespace Tolvan
