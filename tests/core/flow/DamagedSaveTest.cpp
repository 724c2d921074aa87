#include <nlohmann/json.hpp>

#include "ProgressTest.h"
#include "support/Damage.h"

namespace Tolvan {
namespace {

using DamagedSaveTest = ProgressTest;

TEST_F(DamagedSaveTest, EveryDamagedRecordLeavesAGameThatCanBeWonAndSaved) {
  Solve(1);
  Send(EventId_AdShowTips);
  Send(EventId_LevelHpChange, -1);
  Send(EventId_UnlockAllLevel);
  std::map<std::string, std::string> sound;
  for (const char* key : {"PlayerSaveData0", "LevelSaveData0", "DailySiginSaveData0"})
    sound[key] = Service<Preferences>().GetString(key);

  for (const auto& [damagedKey, text] : sound) {
    for (const std::string& damaged : DamagedCopies(text, 200)) {
      SCOPED_TRACE(damaged);
      Start("2026-03-02 08:00:00", [&](Preferences& store) {
        for (const auto& [key, record] : sound) store.SetString(key, key == damagedKey ? damaged : record);
      });
      EXPECT_THAT(errors.Take(), testing::Each(testing::ContainsRegex("damaged|is no date")));
      Solve(2);
      ASSERT_EQ(States()[1], '3');
      ASSERT_TRUE(Json::accept(Service<Preferences>().GetString(damagedKey)));
    }
  }
}

}  // namespace
}  // namespace Tolvan
