/*
 * Loads text assets by address and records each callback in one string, a file's own letter for
 * success and "!" for failure, so the string shows both order and outcome. Addresses are served
 * one per step, and requests for the same address share its turn. Each delivered load counts as a
 * holder until it is released.
 */
#include "core/assets/AdrResManager.h"

#include "support/AssetFolderTest.h"

namespace Tolvan {
namespace {

using AdrResManager::HolderCount;
using AdrResManager::Release;

struct AdrResManagerTest : AssetFolderTest {
  AdrResManagerTest() {
    for (std::string name : {"a", "b", "c"}) assets.Write(name + ".json", name);
  }
  void Load(
      const std::string& key, Object* owner, std::function<void()> then = [] {}) {
    const auto note = [this, then](const std::shared_ptr<TextAsset>& asset) {
      heard += asset->text;
      then();
    };
    AdrResManager::LoadAssetAsync<TextAsset>(key, {owner, note}, {owner, [this] { heard += "!"; }});
  }
  std::string heard;
};

TEST_F(AdrResManagerTest, ServesOneAddressAtATimeAndCountsItsHolders) {
  Load("a.json", this, [this] { Load("c.json", this); });
  Load("b.json", this);
  Load("a.json", this);
  // Nothing is held yet, so this must have no effect; the three loads of a.json still count as 3
  // below.
  Release("a.json");
  Step();
  EXPECT_EQ(heard, "aa");
  Load("a.json", this);
  EXPECT_EQ(heard, "aaa");
  EXPECT_EQ(HolderCount("a.json"), 3);
  Step(2);
  EXPECT_EQ(heard, "aaabc");
  // The fourth release is one too many and must not push the count below zero. The asset is gone
  // afterwards, so the next load has to wait for a step again.
  for (int i = 0; i < 4; ++i) Release("a.json");
  Load("a.json", this);
  EXPECT_EQ(heard, "aaabc");
}

TEST_F(AdrResManagerTest, AFailureIsToldAndHoldsUpNobody) {
  assets.Write("t.template", R"({"name": "T"})");
  Load("missing.json", this);
  Load("t.template", this);
  Load("a.json", this, [] { throw Error("broken"); });
  Load("b.json", this);
  // Four addresses need four steps. The exception from the callback of a.json must not keep b.json
  // from its turn.
  Step(4);
  EXPECT_EQ(heard, "!!ab");
  EXPECT_EQ(HolderCount("t.template"), 0);
  // One line for each, naming the asset.
  EXPECT_THAT(errors.Take(), testing::ElementsAre(R"(cannot load "missing.json": no such asset)",
                                                  R"("t.template" is no Engine::TextAsset)", "broken"));
}

TEST_F(AdrResManagerTest, ACallerThatIsGoneHoldsNothing) {
  // The temporary owner is destroyed at the end of this statement, before the load finishes.
  Load("a.json", std::make_unique<Object>().get());
  Step();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(HolderCount("a.json"), 0);
}

TEST_F(AdrResManagerTest, ACallbackMayReleaseAndAskAgain) {
  Load("a.json", this, [this] {
    Release("a.json");
    // The inner load has the default callback that does nothing, which ends the chain after a
    // second "a".
    Load("a.json", this);
  });
  Step(2);
  EXPECT_EQ(heard, "aa");
  EXPECT_EQ(HolderCount("a.json"), 1);
}

}  // namespace
}  // namespace Tolvan
