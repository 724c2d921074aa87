#include <regex>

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

  // What this run stored, for the next launch.
  const auto stored = [&] {
    std::map<std::string, std::string> texts;
    for (const auto& [key, text] : sound) texts[key] = Service<Preferences>().GetString(key);
    return texts;
  };
  for (const auto& [damagedKey, text] : sound) {
    std::vector<std::string> copies = DamagedCopies(text, 200);
    // A readable record that claims another key.
    copies.push_back(std::regex_replace(text, std::regex(R"("ID" : 0)"), R"("ID" : 7)"));
    for (const std::string& damaged : copies) {
      SCOPED_TRACE(damaged);
      Start("2026-03-02 08:00:00", [&](Preferences& store) {
        for (const auto& [key, record] : sound) store.SetString(key, key == damagedKey ? damaged : record);
      });
      EXPECT_THAT(errors.Take(), testing::Each(testing::ContainsRegex("damaged|is no date")));
      Solve(2);
      ASSERT_EQ(States()[1], '3');
      const auto saved = stored();
      ASSERT_TRUE(Json::accept(saved.at(damagedKey)));
      Start("2026-03-02 08:05:00", [&](Preferences& store) {
        for (const auto& [key, record] : saved) store.SetString(key, record);
      });
      errors.Take();
      ASSERT_EQ(States()[1], '3');
    }
  }
}

}  // namespace
}  // namespace Tolvan
