/*
 * Plays the fixture's two packs and checks how levels open, count and survive a relaunch. Moves go
 * in as events through Send or as wins through Solve, and States() shows the result: 0 is locked,
 * 1 open, 2 passed without being solved and 3 solved. A Launch in mid-test reads everything back
 * from disk, so what is checked after it was really stored.
 */
#include "core/flow/ProgressTest.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LevelControllerTest = ProgressTest;

TEST_F(LevelControllerTest, AFreshGameOpensEachPacksFirstLevelButStoresOnlyTheFirstPacks) {
  EXPECT_EQ(States(), "100 10");
  // The inner keys are each row's cfgIndex, so level 4 is filed under "3". It is stored as 0
  // although States() shows it as open.
  const OrderedMap<OrderedMap<int>> stored{{"10001", {{"0", 1}}}, {"10002", {{"3", 0}}}};
  EXPECT_TRUE(Saved<LevelSaveData>().completeIds == stored);
  EXPECT_FALSE(levels->IsPackUnlock(*levels->packList[1]));
}

TEST_F(LevelControllerTest, SolvingCountsOnceOpensTheNextAndIsSaved) {
  Solve(1);
  Solve(1);
  EXPECT_EQ(levels->packList[0]->completeLevelCount, 1);
  EXPECT_EQ(levels->CurrentPlayLevelCount, 2);
  EXPECT_FALSE(levels->CanShowRate());
  Solve(2);
  EXPECT_TRUE(levels->CanShowRate());
  Launch();
  EXPECT_EQ(States(), "331 10");
  EXPECT_EQ(Saved<LevelSaveData>().completeLevelCount, 2);
}

TEST_F(LevelControllerTest, SkippingAndFailingPassALevelWithoutSolvingIt) {
  Solve(1);
  Send(EventId_SkipLevel, Play(1));
  LevelData& second = Play(2);
  Send(EventId_LevelHpChange, 7);
  EXPECT_EQ(second.hp, 5);
  // Health is held between 0 and 5, so this brings it to 0, which fails level 2 and opens level 3.
  Send(EventId_LevelHpChange, -9);
  EXPECT_EQ(States(), "321 10");
  Send(EventId_SkipLevel, Play(3));
  Launch();
  EXPECT_EQ(States(), "322 10");
  EXPECT_EQ(Saved<LevelSaveData>().levelHps["2"], 0);
  EXPECT_EQ(Saved<LevelSaveData>().completeLevelCount, 1);
  // The pack counts all three levels as passed, while the saved count above holds only the one
  // that was solved.
  EXPECT_EQ(levels->packList[0]->completeLevelCount, 3);
}

TEST_F(LevelControllerTest, TheNextLevelCrossesPacksAndTheLastPackStartsOver) {
  bool nextPackLocked = false;
  Play(3);
  EXPECT_FALSE(levels->CanGoNextLevel(nextPackLocked));
  EXPECT_TRUE(nextPackLocked);
  for (int id : {1, 2, 3}) Solve(id);
  EXPECT_TRUE(levels->CanGoNextLevel(nextPackLocked));

  std::vector<int> loaded;
  Subscribe(EventId_LoadNewLevel, this, [&](LevelData& level) { loaded.push_back(level.Id); });
  for (int i = 0; i < 3; ++i) Send(EventId_StartNextLevel);
  Send(EventId_LoadLevelById, 99);
  // From level 3 the next are 4 and 5, then the last pack starts over at 4. No level has the ID
  // 99, and 4 is loaded once more.
  EXPECT_THAT(loaded, ElementsAre(4, 5, 4, 4));
  // Level 5 is open because the player moved on to it, though 4 was never solved.
  EXPECT_EQ(States(), "333 11");
}

TEST_F(LevelControllerTest, UnlockingAllLastsUntilALaterDayExceptForWhatWasEarned) {
  Send(EventId_UnlockAllLevel);
  Solve(3);
  Send(EventId_UnlockOneLevel, Play(5));
  // A clock that was set back must not end the unlocking either.
  for (const char* notLater : {"2026-03-01 23:59:59", "2026-02-27 08:00:00"}) {
    Launch(notLater);
    EXPECT_EQ(States(), "113 11");
  }
  Launch("2026-03-02 00:01:00");
  // Only level 2 is locked again: 3 was solved, 5 was unlocked by itself and 4 is its pack's
  // first.
  EXPECT_EQ(States(), "103 11");
  // Gives the game a frame to save the new locks before Launch drops what is unsaved.
  Step();
  Launch("2026-03-02 00:02:00");
  EXPECT_EQ(States(), "103 11");
  EXPECT_THAT(Saved<LevelSaveData>().tempUnlockIds, testing::IsEmpty());
  // The pack stays open with one level solved, short of the three it asks for.
  EXPECT_TRUE(levels->IsPackUnlock(*levels->packList[1]));
}

TEST_F(LevelControllerTest, TipsAreNotedOnceAndBoxesAndMedalsStayInBounds) {
  const auto& record = Saved<LevelSaveData>();
  Play(2);
  for (EventId id : {EventId_AdShowTips, EventId_AdShowTips, EventId_AdShowAnswer}) Send(id);
  EXPECT_THAT(record.levelTips, ElementsAre(2));
  EXPECT_THAT(record.lelveAnswers, ElementsAre(2));
  Send(EventId_MedalCountChange, 11);
  Send(EventId_BoxChange, 200);
  EXPECT_EQ(std::pair(record.boxCount, record.medalCount), std::pair(99, 10));
  // The boxes are already at their limit of 99, yet this change still uses up the 10 medals.
  Send(EventId_BoxChange, 1);
  EXPECT_EQ(std::pair(record.boxCount, record.medalCount), std::pair(99, 0));
}

TEST_F(LevelControllerTest, AStoredLevelOrderReplacesTheRowsUnderTheSameLevels) {
  // The table's name ends in the levelIndex stored below, which is how the next launch finds it.
  WriteTable("Game_Level3", R"({"id": 50, "packId": 10001, "templatePath": "other"})");
  Saved<PlayerSaveData>().levelIndex = 3;
  Send(EventId_SaveAllData);
  Launch();
  // The new row is found by its own ID, 50, but the level keeps ID 1, and with it any progress
  // stored for level 1.
  EXPECT_EQ(Play(50).Id, 1);
  EXPECT_EQ(Play(50).Cfg()->templatePath, "other");
  EXPECT_EQ(Play(2).Id, 2);
}

TEST_F(LevelControllerTest, RulesWithoutACurrentLevelAreLoggedAndSkipped) {
  for (EventId id : {EventId_StartNextLevel, EventId_AdShowTips, EventId_LevelFail, EventId_LevelComplete}) Send(id);
  Send(EventId_LoadLevelById, 99);
  EXPECT_THAT(errors.Take(), testing::SizeIs(5));
  EXPECT_EQ(States(), "100 10");
}

TEST_F(LevelControllerTest, AWrongLevelCountOrUnlockTimeIsLoggedAndSkipped) {
  Send(EventId_UnlockAllLevel);
  Saved<PlayerSaveData>().lastUnlockTime = "yesterday";
  Solve(3);
  WriteTable("Game_Pack", R"({"id": 10001, "levelCount": 9})");
  Launch("2026-04-01");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("has 3 levels"), HasSubstr("yesterday")));
  // April is a later day, but with an unreadable unlock time level 2 is not locked again. The
  // rewritten table has a single pack, hence one group of digits.
  EXPECT_EQ(States(), "113");
}

}  // namespace
}  // namespace Tolvan
