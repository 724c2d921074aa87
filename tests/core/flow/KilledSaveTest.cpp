#include <nlohmann/json.hpp>
#include <random>

#include "ProgressTest.h"
#include "engine/base/Files.h"
#include "support/KilledChild.h"

namespace Tolvan {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;

class KilledSaveTest : public ProgressTest {
 protected:
  // Plays on from what was stored, saving an ever higher count, as the number of levels completed and as coins, and a
  // record whose length varies, through the game's own save at the end of the frame. Each count goes through the pipe
  // once it is on disk.
  [[noreturn]] void PlayUntilKilled(int pipe) {
    Launch();
    for (int count = Saved<LevelSaveData>().completeLevelCount + 1;; ++count) {
      Saved<PlayerSaveData>().coin = count;
      Saved<LevelSaveData>().completeLevelCount = count;
      Saved<LevelSaveData>().levelHps[std::to_string(1000 + count % 400)] = count % LevelData::kFullHp;
      Send(EventId_SaveAllData);
      if (!Service<Preferences>().Flush() || write(pipe, &count, sizeof count) != sizeof count) _exit(1);
    }
  }

  // The count in a store's text; none if the text, or its record, cannot be read.
  static std::optional<int> CountIn(const std::optional<std::string>& store) {
    const auto json = store ? Json::parse(*store, nullptr, false) : Json();
    const auto record = json.is_object() && json.contains("LevelSaveData0") && json["LevelSaveData0"].is_string()
                            ? Json::parse(json["LevelSaveData0"].get<std::string>(), nullptr, false)
                            : Json();
    const auto count = record.is_object() ? record.find("completeLevelCount") : Json::const_iterator();
    if (!record.is_object() || count == record.end() || !count->is_number_integer()) return std::nullopt;
    return count->get<int>();
  }

  bool HasTemporaries() const {
    for (const auto& entry : fs::directory_iterator(saveFolder.Path()))
      if (entry.path().extension() == ".tmp") return true;
    return false;
  }

  const fs::path store = saveFolder.Path() / Preferences::kFileName;
  const fs::path kept = saveFolder.Path() / Preferences::kPreviousFileName;
};

// Every tenth run also starts on a store that was cut short from outside, and so goes on from the kept copy; it is
// killed at any moment of its start-up.
TEST_F(KilledSaveTest, AKillAtAnyMomentLosesNoCompletedSaveAndNeverTheKeptCopy) {
  constexpr int kKills = 200;
  std::mt19937 random(7);
  int count = 0, keptCount = 0, caughtWriting = 0, damaged = 0;
  for (int round = 0; round < kKills; ++round) {
    world.reset();  // Lets go of the folder, for the child's run.
    const auto text = ReadFile(store);
    const bool damage = round % 10 == 8 && text && keptCount > 0;
    if (damage) saveFolder.Write(store.filename(), text->substr(0, random() % (text->size() - 1)));
    damaged += damage;

    // Every other kill may come while the child is still starting up.
    const bool started = round % 2;
    const auto child =
        SaveAndKill([&](int pipe) { PlayUntilKilled(pipe); }, started, random() % (started ? 3000 : 15000));
    ASSERT_TRUE(child.killed) << "the child could not save";
    caughtWriting += HasTemporaries();

    Launch();
    // The child may have died before it wrote back what it read from the kept copy.
    if (damage)
      ASSERT_THAT(errors.Take(), Each(HasSubstr("goes on from"))) << round;
    else
      ASSERT_THAT(errors.Take(), IsEmpty()) << round;
    ASSERT_FALSE(HasTemporaries());
    const int stored = Saved<LevelSaveData>().completeLevelCount;
    ASSERT_GE(stored, std::max(child.saved, damage ? keptCount : count)) << round;
    if (stored > 0) {
      ASSERT_EQ(Saved<PlayerSaveData>().coin, stored) << "the records of one save came from two";
    }
    count = stored;

    const auto keptText = ReadFile(kept);
    if (!keptText && keptCount == 0) continue;  // Nothing was saved twice yet.
    const auto keptNow = CountIn(keptText);
    ASSERT_TRUE(keptNow) << "the kept copy cannot be read, at round " << round;
    ASSERT_GE(*keptNow, keptCount);
    ASSERT_LE(*keptNow, count);
    keptCount = *keptNow;
  }
  RecordProperty("kills", kKills);
  RecordProperty("caughtWriting", caughtWriting);
  RecordProperty("damaged", damaged);
  RecordProperty("count", count);
  EXPECT_GT(caughtWriting, kKills / 10) << "too few kills came while a save was being written";
}

}  // namespace
}  // namespace Tolvan
