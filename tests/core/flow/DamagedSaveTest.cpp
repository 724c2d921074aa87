#include <regex>

#include <nlohmann/json.hpp>

#include "ProgressTest.h"
#include "engine/base/Files.h"
#include "support/Damage.h"

namespace Tolvan {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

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

// The store's text with a change made to the record under the key.
std::string WithRecord(const std::string& store, const std::string& key, const std::function<void(Json&)>& change) {
  Json json = Json::parse(store);
  Json record = Json::parse(json[key].get<std::string>());
  change(record);
  json[key] = record.dump(4);
  return json.dump(2) + '\n';
}

// A value of another type than the one given, of those a record holds.
Json OtherTypeThan(const Json& value, std::mt19937& random) {
  // Null stands for an empty text, and whole numbers are one type with or without a sign.
  const auto type = [](const Json& json) {
    return json.is_null()             ? Json::value_t::string
           : json.is_number_integer() ? Json::value_t::number_integer
                                      : json.type();
  };
  const Json others[] = {"text", 7, -1.5, true, nullptr, Json::array({1, "a"}), Json::object({{"k", "v"}})};
  for (;;)
    if (const Json& other = others[random() % std::size(others)]; type(other) != type(value)) return other;
}

// Levels 1 to 3 solved and 77 coins, on disk, with the kept copy from before level 3 was.
class DamagedStoreTest : public ProgressTest {
 protected:
  DamagedStoreTest() {
    Saved<PlayerSaveData>().coin = 77;
    Solve(1);
    Solve(2);
    Send(EventId_AdShowTips);
    Solve(3);
    world.reset();
    store = *ReadFile(storePath);
    kept = *ReadFile(keptPath);
    good = StatesOf(store);
    before = StatesOf(kept);
  }

  // The states that a launch on the store finds, with the kept copy beside it.
  std::string StatesOf(const std::string& text) {
    for (const auto& entry : fs::directory_iterator(saveFolder.Path())) fs::remove(entry.path());
    saveFolder.Write(storePath.filename(), text);
    saveFolder.Write(keptPath.filename(), kept);
    Launch();
    return States();
  }

  struct Launched {
    std::vector<std::string> logged;
    std::string states;
    int coins;
  };
  // What the launch on the damaged store found and logged, once it is known to have left the kept copy alone, to have
  // kept aside what it could not read, and to heal the store as it saves.
  Launched CheckedLaunch(const std::string& damaged) {
    Launched launched{.states = StatesOf(damaged), .coins = Saved<PlayerSaveData>().coin};
    const auto& logged = launched.logged = errors.Take();
    EXPECT_FALSE(launched.states.empty()) << "the game did not start";
    EXPECT_EQ(ReadFile(keptPath), kept);
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(saveFolder.Path()))
      keptAside |= entry.path().filename().string().find(".damaged-") != std::string::npos;
    const bool unreadable = std::ranges::any_of(logged, [](const std::string& line) {
      return line.find("damaged") != std::string::npos || line.find("set aside") != std::string::npos;
    });
    EXPECT_EQ(keptAside, unreadable);

    // Two saves of this run, and the kept copy is one that it wrote.
    for (const int more : {1, 2}) {
      Saved<PlayerSaveData>().coin = launched.coins + more;
      Send(EventId_SaveAllData);
    }
    const std::string keptNow = ReadFile(keptPath).value_or("");
    EXPECT_NE(keptNow, damaged);
    StatesOf(keptNow);
    EXPECT_THAT(errors.Take(), Each(HasSubstr("is no date"))) << "the kept copy holds damage";
    return launched;
  }

  const fs::path storePath = saveFolder.Path() / Preferences::kFileName;
  const fs::path keptPath = saveFolder.Path() / Preferences::kPreviousFileName;
  std::string store, kept, good, before;
};

struct StoreDamage {
  const char* kind;
  int copies;
  // Whether the game can always tell, and so must say so.
  bool noticed;
  std::function<std::string(const std::string& store, std::mt19937& random)> apply;
};

// The game starts on what is good, and falls back to the kept copy for what is not.
TEST_F(DamagedStoreTest, ADamagedStoreCostsAtMostItsLastSave) {
  ASSERT_NE(good, before);
  const std::vector<std::string> records = {"PlayerSaveData0", "LevelSaveData0", "DailySiginSaveData0"};
  const auto anyRecord = [&](std::mt19937& random) { return records[random() % records.size()]; };
  const StoreDamage damages[] = {
      {"cut short", 25, true,
       [](const std::string& text, std::mt19937& random) { return text.substr(0, random() % (text.size() - 1)); }},
      {"bits flipped", 25, false,
       [](std::string text, std::mt19937& random) {
         for (int flips = 1 + random() % 3; flips > 0; --flips) text[random() % text.size()] ^= 1 << random() % 8;
         return text;
       }},
      {"a record of another type", 15, true,
       [&](const std::string& text, std::mt19937& random) {
         Json json = Json::parse(text);
         const Json others[] = {5,    nullptr, true, Json::array({1}), Json::object({{"coin", 1}}), "\"x\"",
                                "[]", "5",     ""};
         json[anyRecord(random)] = others[random() % std::size(others)];
         return json.dump(2) + '\n';
       }},
      {"a member of another type", 25, true,
       [&](const std::string& text, std::mt19937& random) {
         return WithRecord(text, anyRecord(random), [&](Json& record) {
           auto member = std::next(record.begin(), static_cast<long>(random() % record.size()));
           *member = OtherTypeThan(*member, random);
         });
       }},
  };
  int tried = 0;
  std::mt19937 random(3);
  for (const auto& damage : damages) {
    for (int copy = 0; copy < damage.copies; ++copy, ++tried) {
      const std::string damaged = damage.apply(store, random);
      SCOPED_TRACE(fmt::format("{}: {}", damage.kind, damaged));
      const auto launched = CheckedLaunch(damaged);
      if (!damage.noticed) continue;
      EXPECT_THAT(launched.logged, Not(IsEmpty()));
      EXPECT_THAT(launched.states, AnyOf(good, before));
      EXPECT_EQ(launched.coins, 77);
    }
  }
  RecordProperty("damagedStores", tried);
}

// Not even the kept copy is asked for the rest of the store.
TEST_F(DamagedStoreTest, AValueOfAKindThatTheStoreCannotKeepCostsThatValueAlone) {
  for (const char* value : {"true", "null", "[1]", "4294967296"}) {
    Json json = Json::parse(store);
    json["Unknown"] = Json::parse(value);
    const auto launched = CheckedLaunch(json.dump(2) + '\n');
    EXPECT_THAT(launched.logged, testing::ElementsAre(HasSubstr("under Unknown: it is set aside")));
    EXPECT_EQ(launched.states, good);
    EXPECT_EQ(launched.coins, 77);
  }
}

// Levels, packs and records known by IDs that do not exist, that stand twice, or that are negative.
TEST_F(DamagedStoreTest, AStoredIdThatMakesNoSenseCostsNothingElse) {
  const auto completeIds = [](const char* pack, const char* level, Json state) {
    return [=](Json& record) { record["completeIds"][pack][level] = state; };
  };
  const auto member = [](const char* name, Json value) { return [=](Json& record) { record[name] = value; }; };
  const struct {
    const char* record;
    std::function<void(Json&)> change;
    bool noticed;
    std::string states;
  } cases[] = {
      {"LevelSaveData0", member("ID", 7), true, good},
      {"PlayerSaveData0", member("ID", -1), true, good},
      {"DailySiginSaveData0", member("ID", 99999), true, good},
      {"LevelSaveData0", completeIds("99999", "0", 3), false, good},
      {"LevelSaveData0", completeIds("-10001", "0", 3), false, good},
      {"LevelSaveData0", completeIds("10001", "-1", 3), false, good},
      {"LevelSaveData0", completeIds("10001", "99", 3), false, good},
      // A state that no level has, or one of another type, is read from the kept copy; the other levels keep theirs.
      {"LevelSaveData0", completeIds("10001", "1", 93), true, good},
      {"LevelSaveData0", completeIds("10001", "1", -1), true, good},
      {"LevelSaveData0", completeIds("10001", "1", "3"), true, good},
      {"LevelSaveData0", completeIds("10002", "3", Json::array()), true, good},
      // Level 1 of the first pack, once more in the second.
      {"LevelSaveData0", completeIds("10002", "0", 0), false, good},
      {"LevelSaveData0", member("levelHps", Json::parse(R"({"-5": 2, "99999": 3, "3": 2})")), false, good},
      {"LevelSaveData0", member("levelTips", Json::parse("[-1, 99999, 2, 2]")), false, good},
      {"LevelSaveData0", member("lelveAnswers", Json::parse("[-1, 99999, 0]")), false, good},
      {"LevelSaveData0", member("tempUnlockIds", Json::parse(R"(["-1", "99999", "1", "1"])")), false, good},
  };
  for (const auto& [record, change, noticed, states] : cases) {
    const std::string damaged = WithRecord(store, record, change);
    SCOPED_TRACE(damaged);
    const auto launched = CheckedLaunch(damaged);
    EXPECT_EQ(launched.logged.empty(), !noticed);
    EXPECT_EQ(launched.states, states);
    EXPECT_EQ(launched.coins, 77);
  }
}

}  // namespace
}  // namespace Tolvan
