/*
 * Treats the preferences store as something that must survive damage, kills, full disks and a
 * second run of the game. Launch opens the store in a temporary folder as a new run would, and
 * destroying it ends that run and writes what has changed. A store can fall back on the previous
 * one beside it, and text it cannot read is copied to a numbered damaged file. Expected errors are
 * taken from the captured log, so a test also shows when nothing was logged.
 */
#include "engine/platform/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <random>
#include <span>

#include "engine/base/Files.h"
#include "support/Damage.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferencesTest : public WorldTest {
 protected:
  // The store as the next launch would find it.
  std::unique_ptr<Preferences> Launch() {
    // The folder stays in use for as long as the returned store lives, so a test must let go of it
    // before launching again. A bare Launch() does so at the end of its statement.
    auto store = std::make_unique<Preferences>();
    store->Open(folder.Path());
    return store;
  }

  TempFolder folder;
  const std::string fileName{Preferences::kFileName};
  const fs::path file = folder.Path() / fileName;
};

TEST_F(PreferencesTest, KeepsEachValueWithItsTypeFromTheEndOfTheFrame) {
  const std::string text = "\n{ \"名\" : \\ }\t";
  auto store = Launch();
  store->SetInt("int", std::numeric_limits<int>::min());
  store->SetFloat("whole", 2);
  store->SetFloat("largest", std::numeric_limits<float>::max());
  store->SetString("text", text);
  store->SetInt("deleted", 1);
  store->DeleteKey("deleted");
  // JSON has no way to write NaN, so it is refused when set rather than when saved.
  EXPECT_THROW(store->SetFloat("nan", NAN), Error);
  EXPECT_FALSE(fs::exists(file));
  Step();
  EXPECT_TRUE(fs::exists(file));

  store.reset();
  const auto next = Launch();
  EXPECT_EQ(next->GetInt("int"), std::numeric_limits<int>::min());
  EXPECT_EQ(next->GetFloat("whole"), 2);
  EXPECT_EQ(next->GetFloat("largest"), std::numeric_limits<float>::max());
  EXPECT_EQ(next->GetString("text"), text);
  // A value of another type counts as absent, and the default is returned.
  EXPECT_EQ(next->GetInt("text", 7), 7);
  EXPECT_FALSE(next->HasKey("deleted"));
}

TEST_F(PreferencesTest, WritesOnlyChangesAndTheLastOfThemAtShutdown) {
  auto store = Launch();
  store->SetInt("coins", 1);
  Step();
  // With the file gone, any write would bring it back. Setting the same value and deleting an
  // absent key must therefore not write.
  fs::remove(file);
  store->SetInt("coins", 1);
  store->DeleteKey("absent");
  Step();
  EXPECT_FALSE(fs::exists(file));

  store->SetInt("coins", 2);
  store.reset();
  EXPECT_EQ(Launch()->GetInt("coins"), 2);
}

TEST_F(PreferencesTest, SetsEveryUnreadableStoreAside) {
  int number = 0;
  // Empty, cut short, and valid JSON that is not an object.
  for (const std::string text : {"", "{\"a\": 1", "[1]"}) {
    folder.Write(fileName, text);
    Launch()->SetInt("fresh", 1);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), ++number)), text);
    EXPECT_EQ(Launch()->GetInt("fresh"), 1);
  }
}

// Whether or not the previous store has the value, and whether it is the store or the previous one that holds it.
TEST_F(PreferencesTest, AValueThatCannotBeHeldCostsThatValueAlone) {
  const std::string previousName{Preferences::kPreviousFileName};
  // Besides the types that are not stored, these are numbers just past either end of int and one
  // too large for float.
  for (const char* value : {"true", "null", "[1]", "{}", "4294967296", "-2147483649", "1e300"}) {
    SCOPED_TRACE(value);
    const std::string text = fmt::format(R"({{"Music": 1, "odd": {}, "Save0": "coins"}})", value);
    for (const bool inPrevious : {false, true}) {
      for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
      folder.Write(fileName, text);
      if (inPrevious) folder.Write(previousName, R"({"Music": 0, "odd": "before"})");
      EXPECT_EQ(Launch()->GetString("odd", "none"), inPrevious ? "before" : "none");
      EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("under odd: it is set aside")));
      EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), text);

      // The first launch has already written a store without the bad value, so the second has
      // nothing to complain of and the other values are intact.
      const auto next = Launch();
      EXPECT_THAT(errors.Take(), IsEmpty());
      EXPECT_EQ(std::pair(next->GetInt("Music"), next->GetString("Save0")), std::pair(1, std::string("coins")));
    }
    // The same in the previous store, when that is the one the game goes on from.
    folder.Write(fileName, "{");
    folder.Write(previousName, text);
    EXPECT_EQ(Launch()->GetString("Save0"), "coins");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("set aside too")));
    EXPECT_EQ(ReadFile(folder.Path() / (previousName + ".damaged-1")), text);
  }
}

TEST_F(PreferencesTest, ADamagedStoreIsEitherReadOrKept) {
  const fs::path aside = file.string() + ".damaged-1";
  for (const auto& text : DamagedCopies(R"({"Music": 1, "Scale": 0.5, "Save0": "\n{ \"coin\" : 30 }"})")) {
    folder.Write(fileName, text);
    Launch();
    // Without an error the file must be untouched; with one, the copy set aside must hold the same
    // bytes.
    EXPECT_EQ(ReadFile(errors.Take().empty() ? file : aside), text);
    // Frees the number 1, which the next round expects again.
    fs::remove(aside);
  }
}

// Length and letter both follow from the count: 8 gives 23000 times 'i'. A record mixed from two
// neighbouring saves would match neither.
std::string RecordOf(int count) { return std::string(20000 + count % 7 * 3000, 'a' + count % 26); }

// Every file of the folder, with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder))
    contents[entry.path().filename()] = ReadFile(entry.path()).value_or("(no file)");
  return contents;
}

TEST_F(PreferencesTest, OneFolderHasOneStoreAtATime) {
  Launch()->SetInt("coins", 1);
  const auto before = Contents(folder.Path());
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const auto store = Launch();
    char held = 1;
    // The byte tells the parent that the store is open, so the attempts below cannot come too
    // early. The child then holds the folder until it is killed.
    if (write(ends[1], &held, 1) != 1) _exit(1);
    pause();
  }
  char held = 0;
  ASSERT_EQ(read(ends[0], &held, 1), 1);

  // The second attempt shows that a refused one does not loosen the other process's hold.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Preferences store;
    EXPECT_THROW(store.Open(folder.Path()), FolderInUse);
    store.SetInt("coins", 2);
    // A refused store works in memory alone: Flush reports success, yet the folder keeps the same
    // contents.
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(Contents(folder.Path()), before);

  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  // The kill gave the folder free without any cleaning up by the child.
  auto store = Launch();
  EXPECT_EQ(store->GetInt("coins"), 1);
  // The rule holds within one process too, until the first store is destroyed.
  EXPECT_THROW(Launch(), FolderInUse);
  store.reset();
  EXPECT_NO_THROW(Launch());
  close(ends[0]);
  close(ends[1]);
}

// Saves 1, 2 and 3 in turn, as one run of the game would.
void SaveThreeTimes(Preferences& store) {
  for (int count = 1; count <= 3; ++count) {
    store.SetInt("count", count);
    store.SetString("record", fmt::format("record {}", count));
    ASSERT_TRUE(store.Flush());
  }
}

TEST_F(PreferencesTest, DamageToTheStoreCostsAtMostTheLastWrite) {
  SaveThreeTimes(*Launch());
  const std::string whole = *ReadFile(file);
  int fellBack = 0;
  for (const auto& text : DamagedCopies(whole, 100)) {
    folder.Write(fileName, text);
    const auto store = Launch();
    const auto logged = errors.Take();
    const int count = store->GetInt("count");
    // Some damage still leaves a readable store, and then there is no fallback to check.
    if (logged.empty()) continue;  // What damage left readable.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("goes on from"))) << text;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(store->GetString("record"), "record 2");
    ++fellBack;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      if (entry.path().filename().string().find("damaged") != std::string::npos) fs::remove(entry.path());
  }
  // Makes sure that the checks above ran often enough to mean something.
  EXPECT_GT(fellBack, 50);
}

TEST_F(PreferencesTest, AStoreDamagedSinceItWasWrittenIsNeverKept) {
  auto store = Launch();
  SaveThreeTimes(*store);
  const auto previous = ReadFile(folder.Path() / Preferences::kPreviousFileName);
  // Damages the file behind the back of the open store. The next flush must not move it over the
  // good previous store, which would lose the last readable copy.
  folder.Write(fileName, "{\"count\": 3, \"rec");
  store->SetInt("count", 4);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(ReadFile(folder.Path() / Preferences::kPreviousFileName), previous);
  store.reset();
  EXPECT_EQ(Launch()->GetInt("count"), 4);
}

// The run that went on from the previous store may end, by a quit or a kill, before the player changes anything.
TEST_F(PreferencesTest, WhatWasReadFromThePreviousStoreOutlivesTheRunThatReadIt) {
  // The middle case is an ordinary quit after damage, and the last one a store that is missing
  // altogether.
  const struct { bool removed, killed; } cases[] = {{false, true}, {false, false}, {true, false}};
  for (const auto [removed, killed] : cases) {
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
    SaveThreeTimes(*Launch());
    if (removed)
      fs::remove(file);
    else
      folder.Write(fileName, "{\"count\": 3, \"rec");
    if (killed)
      EXPECT_EXIT((Launch(), _exit(0)), testing::ExitedWithCode(0), "");
    else
      Launch();
    EXPECT_THAT(errors.Take(), testing::SizeIs(killed ? 0 : 1));  // The killed run logged in its own process.

    const auto store = Launch();
    EXPECT_EQ(store->GetString("record"), "record 2") << removed << killed;
    // This launch may fall back again or find a repaired store; both are fine, as the matcher also
    // accepts an empty log.
    EXPECT_THAT(errors.Take(), testing::Each(HasSubstr("goes on from")));
    // Two saves, since each one moves the store into the place of the previous one.
    for (const int count : {5, 6}) {
      store->SetInt("count", count);
      ASSERT_TRUE(store->Flush());
    }
    EXPECT_THAT(ReadFile(folder.Path() / Preferences::kPreviousFileName), testing::Optional(HasSubstr("record 2")));
  }
}

TEST_F(PreferencesTest, WhenNeitherStoreCanBeReadBothAreKeptBeforeTheFreshOneReplacesThem) {
  const std::string previousName{Preferences::kPreviousFileName};
  folder.Write(fileName, "{\"count\": 3");
  folder.Write(previousName, "{\"count\": 2");
  auto store = Launch();
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("starts afresh")));
  // The second save is the one that replaces the previous store too, so both damaged texts must
  // have been copied by then.
  for (const int count : {1, 2}) {
    store->SetInt("count", count);
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_EQ(ReadFile(folder.Path() / (fileName + ".damaged-1")), "{\"count\": 3");
  EXPECT_EQ(ReadFile(folder.Path() / (previousName + ".damaged-1")), "{\"count\": 2");
}

TEST_F(PreferencesTest, NothingLeftInTheFolderStandsInTheWayOfSaving) {
  // These are directories with something inside, which a plain remove or rename cannot clear out
  // of the way.
  for (const std::string& name : {fileName + ".tmp", "." + fileName + ".tmp", "." + fileName + ".000000.tmp"})
    fs::create_directories(folder.Path() / name / "inside");
  // Of the store, the previous store, and what was being set aside.
  const std::string killed[] = {"." + fileName + ".a1B2c3.tmp", ".preferences.previous.json.Zz09_x.tmp",
                                "." + fileName + ".damaged-1.a1B2c3.tmp", ".LevelSaveData0.damaged-12.a1B2c3.tmp"};
  // Near misses that must stay: no proper ending, no known name, no number after "damaged-", and a
  // number with a letter behind it.
  const std::string notOurs[] = {"." + fileName + ".notes", ".notes.a1B2c3.tmp", ".Save0.damaged-.a1B2c3.tmp",
                                 ".Save0.damaged-1x.a1B2c3.tmp"};
  for (const auto& names : {std::span(killed), std::span(notOurs)})
    for (const std::string& name : names) folder.Write(name, "left by a kill");
  auto store = Launch();
  // Opening the store is enough to clear such leftovers; nothing has been saved yet.
  for (const std::string& name : killed) EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
  for (const std::string& name : notOurs) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
  for (int count = 1; count <= 50; ++count) {
    store->SetInt("count", count);
    ASSERT_TRUE(store->Flush());
  }
  store.reset();
  EXPECT_EQ(Launch()->GetInt("count"), 50);
  EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(PreferencesTest, KeepsEachDamagedRecordOnce) {
  // The repeated text gets no second file, so "second" is number 2 and not 3.
  for (const char* text : {"first", "first", "second"}) Launch()->KeepDamaged("Save0", text);
  EXPECT_EQ(ReadFile(folder.Path() / "Save0.damaged-1"), "first");
  EXPECT_EQ(ReadFile(folder.Path() / "Save0.damaged-2"), "second");
}

// A file where the folder should be stops even root.
TEST_F(PreferencesTest, AnUnwritableFolderIsLoggedOnceAndTriedAgain) {
  folder.Write("saves", "");
  Preferences store;
  // Opening succeeds although nothing can be written there. The values live on in memory while
  // saving fails.
  store.Open(folder.Path() / "saves");
  for (int coins = 1; coins <= 10; ++coins) {
    store.SetInt("coins", coins);
    Wait(1);
  }
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(store.GetInt("coins"), 10);
  // Ten changes over ten seconds all fail, but the log has a single line.
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cannot save")));

  fs::remove(folder.Path() / "saves");
  // Nobody calls Flush here: the store tries again by itself and creates the folder.
  Wait(3);
  EXPECT_THAT(ReadFile(folder.Path() / "saves" / fileName).value_or(""), HasSubstr("10"));
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldStoreWhole) {
  Launch()->SetString("save", "old");
  const auto saveTooMuch = [&] {
    // A limit of 100 bytes per file stands in for the full disk. With the signal ignored, a write
    // beyond it fails with an error instead of ending the process.
    const rlimit limit{100, 100};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const auto store = Launch();
    store->SetString("save", std::string(1000, 'x'));
    // Code 0 means that the flush failed, as it should. The limit dies with the child process, so
    // the check below can use the folder normally.
    _exit(store->Flush() ? 1 : 0);
  };
  EXPECT_EXIT(saveTooMuch(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(Launch()->GetString("save"), "old");
}

// Saves ever higher counts, and reports each through the pipe once it is written.
[[noreturn]] void SaveUntilKilled(Preferences& store, int pipe) {
  for (int count = store.GetInt("count") + 1;; ++count) {
    store.SetInt("count", count);
    store.SetString("record", RecordOf(count));
    // The count is reported after the flush, so whatever the parent has read must be on disk.
    if (!store.Flush() || write(pipe, &count, sizeof count) != sizeof count) _exit(1);
  }
}

TEST_F(PreferencesTest, AKillWhileSavingLosesNothingThatWasWritten) {
  // The fixed seed repeats the same delays in every run. The folder is not emptied between rounds,
  // so each child goes on from the count that survived.
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    const auto child = SaveAndKill([&](int pipe) { SaveUntilKilled(*Launch(), pipe); }, true, random() % 3000);
    ASSERT_TRUE(child.killed) << "the child could not save";
    const auto store = Launch();
    ASSERT_THAT(errors.Take(), IsEmpty());
    // The store may be ahead of the report, when the kill falls between the flush and the write to
    // the pipe, but never behind it.
    ASSERT_GE(store->GetInt("count"), child.saved);
    // Count and record must come from the same save. Comparing inside ASSERT_TRUE keeps a failure
    // from printing up to 38000 characters.
    ASSERT_TRUE(store->GetString("record") == RecordOf(store->GetInt("count")));
  }
}

}  // namespace
}  // namespace Engine
