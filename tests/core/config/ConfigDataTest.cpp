/*
 * Loads the configuration tables from a folder of test assets, where each table starts out empty
 * and a test overwrites the one it needs. Step1 reports through a callback once its tables are
 * parsed, after which rows are found by position or id. A table that is absent or malformed ends
 * the game instead of calling back.
 */
#include "core/config/ConfigData.h"

#include "core/assets/AdrResManager.h"
#include "engine/platform/AppControl.h"
#include "support/AssetFolderTest.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kPackTable = "Assets/Adr/Config/Game_PackCfg.json";

struct ConfigDataTest : AssetFolderTest {
  ConfigDataTest() { WriteEmptyTables(); }
  void Load() {
    ConfigData::Step1({this, [this] { ++finished; }});
    // Allows enough frames for the tables to load one after another.
    Step(12);
  }
  int finished = 0;
};

TEST_F(ConfigDataTest, LoadsOnceAndFindsRowsById) {
  WriteTable("Game_Pack", R"({"id": 7, "packName": "First", "extra": []}, {"id": 3, "levelCount": 2})");
  Load();
  EXPECT_EQ(finished, 1);
  EXPECT_NE(ConfigData::localization_text_zh(), nullptr);
  // Step1 does not load the shop table, so its accessor still returns null.
  EXPECT_EQ(ConfigData::game_shop(), nullptr);
  // The text asset is released once its rows have been read.
  EXPECT_EQ(AdrResManager::HolderCount(kPackTable), 0);

  const auto* packs = ConfigData::game_pack();
  // Positions follow the order in the text and not the ids: row 0 has id 7.
  EXPECT_EQ(packs->GetByIndex(0).packName, "First");
  EXPECT_EQ(packs->GetById(3)->levelCount, 2);
  EXPECT_EQ(packs->GetById(4, false), nullptr);
  // The flag decides whether an unknown id is logged; the result is null either way.
  EXPECT_EQ(packs->GetById(5, true), nullptr);
  EXPECT_THAT(errors.Take(), ElementsAre("Game_PackCfg 不存在当前 id:5"));

  ConfigData::Step1({this, [this] { ++finished; }});
  // Once the tables are there, the callback runs at once, without another step.
  EXPECT_EQ(finished, 2);
}

struct BrokenTableTest : ConfigDataTest, testing::WithParamInterface<const char*> {};

TEST_P(BrokenTableTest, EndsTheGame) {
  // A parameter without characters stands for a file that does not exist, so the table is removed
  // instead of written.
  if (*GetParam())
    assets.Write(kPackTable, GetParam());
  else
    std::filesystem::remove(assets.Path() / kPackTable);
  Load();
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(Service<AppControl>().ExitCode(), EXIT_FAILURE);
  EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr("cannot start without its table Game_PackCfg")));
}

// After the absent file come text that is no JSON, an object without the table, two rows with the
// same id, and an id that is not a number.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenTableTest,
                         testing::Values("", "no json", "{}", R"({"game_pack": [{"id": 1}, {"id": 1}]})",
                                         R"({"game_pack": [{"id": "one"}]})"));

}  // namespace
}  // namespace Tolvan
