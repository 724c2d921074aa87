/*
 * Puts raw texts into the preferences store, lets DataSaveManager load them, and compares the
 * records, the logged errors and the texts written back. Records live under their type name
 * followed by their ID, as in PlayerSaveData0. Damage is handled in steps: the last good store is
 * asked first, then a field falls back to its default or a list element is dropped. Tests that
 * open the store on a folder of their own must end the world before that folder goes.
 */
#include <nlohmann/json.hpp>

#include "core/events/PubSubManager.h"
#include "core/save/DataSaveManager.h"
#include "core/save/PrefsDataService.h"
#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Tolvan {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct SaveTest : WorldTest {
  void SaveAll() {
    Publish(EventId_SaveAllData);
    Step();
  }
  Preferences& store = Service<Preferences>();
  DataSaveManager& saves = DataSaveManager::instance();
};

TEST_F(SaveTest, StoredTextsKeepTheirLayoutToTheByte) {
  saves.LoadData();
  Saved<LevelSaveData>().completeIds = {{"10001", {{"0", 3}, {"1", 1}}}};
  Saved<LevelSaveData>().levelTips = {1};
  // Loading and changing records writes nothing; the key appears after the save.
  EXPECT_FALSE(store.HasKey("PlayerSaveData0"));
  SaveAll();
  // The comparison covers the leading line break, the indents and the padding before the colons,
  // so a change to the writer's spacing fails here even if the JSON means the same.
  EXPECT_EQ(store.GetString("PlayerSaveData0"), R"(
{
    "ID" : 0,
    "IsModify" : false,
    "coin"     : 30,
    "openMusic" : true,
    "openVibrate" : true,
    "hp"          : 5,
    "isFirstPlay" : 0,
    "isChoseLevel" : false,
    "levelIndex"   : 1,
    "levelAdCount" : 0,
    "isShowRate"   : false,
    "lastUnlockTime" : ""
})");
  EXPECT_EQ(store.GetString("LevelSaveData0"), R"(
{
    "ID" : 0,
    "IsModify" : false,
    "completeIds" : {
        "10001" : {
            "0" : 3,
            "1" : 1
        }
    },
    "levelHps"    : {
    },
    "tempUnlockIds" : [
    ],
    "levelTips"     : [
        1
    ],
    "lelveAnswers"  : [
    ],
    "boxCount"      : 0,
    "completeLevelCount" : 0,
    "medalCount"         : 0
})");
  // siginTime is stored as null, while the unset lastUnlockTime above is an empty text; the two
  // forms must stay distinct.
  EXPECT_EQ(store.GetString("DailySiginSaveData0"), R"(
{
    "ID" : 0,
    "IsModify" : false,
    "day"      : 1,
    "siginTime" : null,
    "siginState" : 0
})");
}

TEST_F(SaveTest, OddTextsAndTheOrderOfMapsSurviveTheRoundTrip) {
  LevelSaveData record;
  record.tempUnlockIds = {"\"\\/\b\f\n\r\t\x01\x7f謎🙂"};
  // The keys 9, 10, 1 are in neither numeric nor text order, so a map that sorts them would change
  // the record.
  record.levelHps = {{"9", -1}, {"10", 2}, {"1", 3}};
  record.SaveData();
  const std::string escaped = R"("\"\\/\b\f\n\r\t\u0001\u007F\u8B0E\uD83D\uDE42")";
  EXPECT_THAT(store.GetString("LevelSaveData0"), HasSubstr(escaped));
  const auto read = PrefsDataService::GetData(record, "0");
  EXPECT_EQ(read->tempUnlockIds, record.tempUnlockIds);
  EXPECT_TRUE(read->levelHps == record.levelHps);
}

TEST_F(SaveTest, DamageCostsOnlyWhatIsDamagedAndItsTextIsKept) {
  const TempFolder folder;
  store.Open(folder.Path());
  // 4294967298 is 2^32 + 2. Cut to 32 bits it would pass for level 2; it must count as damaged
  // instead.
  const std::string player = R"({"IsModify": true, "coin": 77, "hp": "five", "levelIndex": 4294967298})";
  const std::string cutShort = R"({"boxCount": 3, "comple)";
  store.SetString("PlayerSaveData0", player);
  store.SetString("LevelSaveData0", cutShort);
  store.SetString("DailySiginSaveData0", R"({"day": 4})");
  saves.LoadData();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("hp, levelIndex"), HasSubstr("LevelSaveData0")));

  const auto& read = Saved<PlayerSaveData>();
  // coin is read as stored, hp and levelIndex fall back to 5 and 1, and the absent isFirstPlay
  // reads 1, whereas the first test stores 0 for it when there was no record at all.
  EXPECT_EQ(std::tuple(read.coin, read.hp, read.levelIndex, read.isFirstPlay), std::tuple(77, 5, 1, 1));
  // The stored true is not taken over: a record that was just read has no unsaved changes.
  EXPECT_FALSE(read.IsModify());
  EXPECT_EQ(Saved<LevelSaveData>().boxCount, 0);
  EXPECT_EQ(Saved<DailySiginSaveData>().day, 4);
  std::vector<std::string> kept;
  // The file names don't matter here; some file in the folder must hold each damaged text whole.
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) kept.push_back(*ReadFile(file));
  EXPECT_THAT(kept, testing::IsSupersetOf({player, cutShort}));
  // The folder is a local and is removed before the fixture's members, so the world has to end
  // while the store still has its folder.
  world.reset();
}

// A list's element is left out alone, since where it stood says nothing of what it was.
TEST_F(SaveTest, ADamagedEntryCostsThatEntryAloneAndIsReadFromTheLastGoodStore) {
  const TempFolder folder;
  const Json kept = {{"completeIds", {{"10001", {{"1", 3}}}, {"10002", {{"3", 1}}}}},
                     {"levelHps", {{"1002", 4}}},
                     {"levelTips", {1, 2, 3}}};
  // The store file maps each key to the text of its record, hence the dump inside a dump.
  folder.Write(std::string(Preferences::kPreviousFileName), Json{{"LevelSaveData0", kept.dump()}}.dump());
  store.Open(folder.Path());
  errors.Take();  // The store is missing, and the game goes on from the last good one.
  // Entry by entry: 10001/1 is a text, so the older 3 replaces it; 10001/2 is a number but still
  // refused, and has no older value, so it goes; 10002 and levelHps/1002 come back whole from the
  // older record. The second tip is dropped although the older list has a 2 in that place.
  store.SetString("LevelSaveData0", R"({"completeIds": {"10001": {"0": 3, "1": "3", "2": 9}, "10002": "x"},
      "levelHps": {"1001": 2, "1002": true}, "levelTips": [1, "2", 3]})");
  saves.LoadData();
  EXPECT_THAT(errors.Take(),
              ElementsAre(HasSubstr("read from the last good store: completeIds/10001/1, completeIds/10002, "
                                    "levelHps/1002"),
                          HasSubstr("left out: completeIds/10001/2, levelTips/1")));
  const auto& read = Saved<LevelSaveData>();
  EXPECT_TRUE(read.completeIds == decltype(read.completeIds)({{"10001", {{"0", 3}, {"1", 3}}}, {"10002", {{"3", 1}}}}));
  EXPECT_TRUE(read.levelHps == decltype(read.levelHps)({{"1001", 2}, {"1002", 4}}));
  EXPECT_THAT(read.levelTips, ElementsAre(1, 3));
  EXPECT_TRUE(fs::exists(folder.Path() / "LevelSaveData0.damaged-1"));
  world.reset();
}

TEST_F(SaveTest, ARecordIsReadUnderTheKeyItWasAskedFor) {
  // The key decides the ID. If the stored 7 were believed, the next save would go to
  // LevelSaveData7 and leave this record behind.
  store.SetString("LevelSaveData0", R"({"ID": 7, "boxCount": 3})");
  saves.LoadData();
  EXPECT_THAT(errors.Take(), ElementsAre("the save record LevelSaveData0 holds the damaged ID 7, which is ignored"));
  EXPECT_EQ(std::pair(Saved<LevelSaveData>().ID(), Saved<LevelSaveData>().boxCount), std::pair(0, 3));
  SaveAll();
  EXPECT_FALSE(store.HasKey("LevelSaveData7"));
  EXPECT_THAT(store.GetString("LevelSaveData0"), HasSubstr(R"("ID" : 0,)"));

  // An ID of 0 gets no special treatment: under key 4 it is as wrong as any other.
  store.SetString("PlayerSaveData4", R"({"ID": 0, "coin": 9})");
  const auto read = PrefsDataService::GetData(PlayerSaveData(), "4");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("PlayerSaveData4 holds the damaged ID 0")));
  EXPECT_EQ(std::pair(read->ID(), read->coin), std::pair(4, 9));
}

TEST_F(SaveTest, ADamagedRecordIsReadFromTheLastGoodStore) {
  const TempFolder folder;
  {
    // The inner scope ends the earlier run before the store opens the same folder.
    Preferences earlierRun;
    earlierRun.Open(folder.Path());
    // The third flush leaves a cut-off text in the current store and the second text in the last
    // good one, so 78 is expected and not 77.
    for (const char* player : {R"({"coin": 77})", R"({"coin": 78})", R"({"coin": 7)"}) {
      earlierRun.SetString("PlayerSaveData0", player);
      earlierRun.SetString("LevelSaveData0", player);
      ASSERT_TRUE(earlierRun.Flush());
    }
  }
  store.Open(folder.Path());
  saves.LoadData();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("last good store"), HasSubstr("LevelSaveData0")));
  EXPECT_EQ(Saved<PlayerSaveData>().coin, 78);
  world.reset();
}

TEST_F(SaveTest, NothingIsOverwrittenBeforeItWasRead) {
  store.SetString("PlayerSaveData0", R"({"coin": 500})");
  // The record is used before LoadData. Neither that nor the early SaveData may put default values
  // over the stored 500, and the reference must still be valid after loading.
  const auto& early = Saved<PlayerSaveData>();
  saves.SaveData();
  saves.LoadData();
  EXPECT_EQ(early.coin, 500);
}

TEST_F(SaveTest, ARecordWithoutAKeyIsNotStored) {
  saves.GetData("Unknown").SaveData();
  EXPECT_THAT(errors.Take(), ElementsAre("BaseData-No PrimaryKey in Class"));
}

TEST_F(SaveTest, TheBatchIsWrittenAfterASecond) {
  PlayerSaveData record;
  record.AutoSave();
  // Exactly one second is not enough; the batch is written once the second is exceeded.
  PrefsDataService::Update(1);
  EXPECT_FALSE(store.HasKey("PlayerSaveData0"));
  PrefsDataService::Update(0.1f);
  EXPECT_TRUE(store.HasKey("PlayerSaveData0"));
  EXPECT_FALSE(record.IsModify());
}

}  // namespace
}  // namespace Tolvan
