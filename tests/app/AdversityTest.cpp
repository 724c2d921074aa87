// The whole game, when what it relies on lets it down.

#include <atomic>

#include "app/DesktopNativeLayer.h"
#include "bridge/config/QRVConfig.h"
#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "support/LoopbackServer.h"
#include "support/PagesTest.h"

namespace Tolvan {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Starts from the main page and knows the way through the first level. SolveAndGoOn needs that
// level to be open already; PlayFirstLevel opens it first.
class AdversityTest : public PagesTest {
 protected:
  void SolveAndGoOn() {
    Play(*ReadFile(fmt::format("{}/tests/walkthroughs/{}", QARINDEL_SOURCE_DIR, LevelAt(0).Id)));
    Play("tap LevelComplete1/BtnClose");
    Settle();
    // Compares addresses: the game must now be on the second level's own record.
    EXPECT_EQ(Game().Level()->CurLevelData(), &LevelAt(1));
  }
  void PlayFirstLevel() {
    Play("tap BtnPlay then tap Content/#0");
    Settle();
    SolveAndGoOn();
  }
};

TEST_F(AdversityTest, ASaveFolderThatCannotBeWrittenCostsOnlyTheSaving) {
  saves.Write("file", "");
  // "file" is a plain file, so no folder can be made beneath it and saving has to fail.
  options.game.saveFolder = saves.Path() / "file/saves";
  PlayFirstLevel();
  Play("focus lost then focus back");
  Quit();
  // One matcher means exactly one error in the whole run, however often saving was tried.
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cannot save")));
}

TEST_F(AdversityTest, AConfigurationServerThatHangsHoldsUpNeitherPlayNorQuit) {
  const LoopbackServer server(&LoopbackServer::Peer::Hang);
  options.game.app.configUrl = server.Url();
  PlayFirstLevel();
  // Shows that the level was played without the server's answer, not after it.
  EXPECT_FALSE(QRVConfig::isReceiveQrv());
  Quit();
}

TEST_F(AdversityTest, ALateRemoteAnswerReachesTheRunningGame) {
  std::atomic<bool> mayAnswer = false;
  const LoopbackServer server([&](LoopbackServer::Peer& peer) {
    peer.ReadRequest();
    // Blocks the server's side while the flag is false. The test sets it before notifying, so the
    // wait cannot miss the change.
    mayAnswer.wait(false);
    peer.Respond(200, R"({"data": {"default_coin": 500, "level_time": 600, "GM": 1}})");
  });
  options.game.app.configUrl = server.Url();
  Game();
  // Earned before the answer arrives. The 507 expected below is the remote 500 plus these 7, so
  // the late default must not wipe them out.
  Publish(EventId_CoinsChange, 7);
  Settle();
  mayAnswer = true;
  mayAnswer.notify_one();
  StepUntil([] { return QRVConfig::isReceiveQrv(); });

  Play(R"(expect text Lift/Coins/Label "507" then repeat 5: tap Logo)");
  Play("expect shown BtnUnLockLevel then tap BtnHide then tap BtnPlay then tap Content/#0");
  // The remote level_time of 600 s is 10:00, of which two seconds have run.
  Play(R"(expect text TimeCountLabel "09:58")");
  Quit();
}

TEST_F(AdversityTest, ASilentNativeLayerGrantsNothingAndHoldsUpNothing) {
  options.prepare = [] { Service<DesktopNativeLayer>().answer = DesktopNativeLayer::Answer::Silence; };
  // With nothing to begin with, any coin granted without an answer would show at the end.
  Coins() = 0;
  int unanswered = 0;
  Service<DesktopNativeLayer>().onCall.Add(this, [&](const NativeCall& call) {
    unanswered += call.operation == "showReward" || call.operation == "purchase";
  });
  Play("tap BtnShop then wait 1 then tap Chest/animation1/BtnPurchase then tap BtnReturn then wait 1");
  Play("tap PopupAddCoins/BtnAd then wait 2 then tap PopupAddCoins/BtnClose then wait 1");
  Play("tap BtnPlay then tap Content/#0 then tap BtnSkip then tap BtnTips then wait 1");
  Play("tap PopupTipsOrAnswer/BtnTips then wait 1 then tap PopupTipsOrAnswer/BtnClose");
  Settle();
  SolveAndGoOn();
  EXPECT_EQ(Coins(), 0);
  EXPECT_THAT(Saved<LevelSaveData>().levelTips, testing::IsEmpty());
  // Proves that the requests did go out, so the empty results above come from the silence and not
  // from taps that missed.
  EXPECT_EQ(unanswered, 4);
  Quit();
}

TEST_F(AdversityTest, RecordsThatMakeNoSenseLeaveAGameToPlay) {
  options.prepare = [] {
    auto& store = Service<Preferences>();
    // Readable JSON with impossible values, so it is the checks on the content that are put to the
    // test, not just the parser.
    store.SetString("PlayerSaveData0", R"({"coin": -9, "levelIndex": 90, "lastUnlockTime": "9999-99"})");
    store.SetString("LevelSaveData0", R"({"completeIds": {"10001": {"0": 93, "1": -1, "": 3}, "x": {}},
        "levelHps": {"1001": -50}, "tempUnlockIds": ["?"], "completeLevelCount": -7, "boxCount": 900})");
    store.SetString("DailySiginSaveData0", R"({"day": -2, "siginTime": "soon", "siginState": 9})");
  };
  Play("tap BtnDaily then wait 0.5 then tap BtnSigin then tap BtnWait then wait 1");
  EXPECT_GT(Coins(), 0);
  PlayFirstLevel();
  // The record held -50 for this level.
  EXPECT_EQ(Saved<LevelSaveData>().levelHps["1001"], LevelData::kFullHp);
  // Errors are allowed but not required, as Each also accepts an empty list; one of any other kind
  // fails the test.
  EXPECT_THAT(errors.Take(),
              Each(testing::AnyOf(HasSubstr("is no date"), HasSubstr("which no level has"), HasSubstr("damaged"))));
}

}  // namespace
}  // namespace Tolvan
