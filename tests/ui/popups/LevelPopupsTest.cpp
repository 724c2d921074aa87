#include "PopupTest.h"
#include "bridge/config/QRVConfig.h"
#include "engine/base/Files.h"
#include "engine/ui/Label.h"
#include "ui/popups/LevelText.h"

using namespace Tolvan;
using testing::ElementsAre;

namespace {

class LevelPopupsTest : public PopupTest {
 protected:
  void Solve() {
    Play(*ReadFile(fmt::format("{}/tests/walkthroughs/{}", QARINDEL_SOURCE_DIR, GameManager::CurrentLevel()->Id)));
    ASSERT_EQ(Popup(), "PopupLevelComplete");
  }

  void Fail() {
    Publish(EventId_LevelFail);
    ASSERT_EQ(Popup(), "PopupLevelFail");
  }

  void RunOutOfTime() {
    ASSERT_TRUE(Game().WaitUntil([&] { return Game().Page("UIPopup"); }, 200));
    ASSERT_EQ(Popup(), "PopupAddTime");
  }

  std::string Shown(std::string_view path) {
    return Game().Page("UIPopup")->Require("Container").Child(0).Require<Label>(path).Text();
  }
  std::string Clock() {
    return Game().Page("UIPlayGamePage")->Require<Label>("TopCenter/TimeCount/TimeCountLabel").Text();
  }
};

TEST_F(LevelPopupsTest, SolvingLeadsOnOnceAndAsksForARatingOnce) {
  EnterFirstLevel();
  QRVConfig::data().rate_show = 2;
  Count(EventId_StartNextLevel);
  int reviews = 0;
  Native().onCall.Add(this, [&](const NativeCall& call) { reviews += call.operation == "requestReview"; });

  Solve();
  EXPECT_EQ(Shown("LevelComplete1/TextFinish"), LevelText(&Game_LevelCfg::completeDes));
  TapBackground();
  EXPECT_EQ(Popup(), "PopupLevelComplete");
  Play("repeat 2: tap LevelComplete1/BtnClose");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(LevelIndex(), 1);

  Solve();
  Play("tap LevelComplete1/BtnClose1");
  EXPECT_EQ(Popup(), "PopupRate");
  EXPECT_EQ(LevelIndex(), 1);
  Play("tap Slider+(210,0) then tap BtnOK");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(reviews, 1);

  Solve();
  Play("tap LevelComplete1/BtnClose");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(LevelIndex(), 3);
  EXPECT_EQ(heard[EventId_StartNextLevel], 3);
  EXPECT_EQ(StackSize(), 3u);
}

TEST_F(LevelPopupsTest, ATapBesideTheRatePromptStillLeadsOn) {
  EnterFirstLevel();
  QRVConfig::data().rate_show = 1;
  Solve();
  Play("tap LevelComplete1/BtnClose");
  EXPECT_EQ(Popup(), "PopupRate");
  TapBackground();
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(LevelIndex(), 1);
}

TEST_F(LevelPopupsTest, TheTipComesBeforeTheAnswerAndTheClockWaitsForBoth) {
  EnterFirstLevel();
  Play("tap BtnTips then wait 0.5 then tap BtnAnswer");
  EXPECT_EQ(Popup(), "PopupTipsOrAnswer");
  const std::string paused = Clock();

  Native().answer = DesktopNativeLayer::Answer::Failure;
  Play("tap PopupTipsOrAnswer/BtnTips");
  EXPECT_EQ(Popup(), "PopupTipsOrAnswer");

  Native().answer = DesktopNativeLayer::Answer::Success;
  Play("tap PopupTipsOrAnswer/BtnTips");
  EXPECT_EQ(Popup(), "PopupTips");
  EXPECT_EQ(Shown("DesLabel"), LevelText(&Game_LevelCfg::tipsInfo));
  Play("tap BtnAnswer");
  EXPECT_EQ(Popup(), "PopupAnswer");
  EXPECT_EQ(Shown("DesLabel"), LevelText(&Game_LevelCfg::answerInfo));
  EXPECT_EQ(Clock(), paused);

  Play("tap BtnClosed");
  EXPECT_EQ(Popup(), "");
  EXPECT_LT(Clock(), paused);
  EXPECT_THAT(Saved<LevelSaveData>().lelveAnswers, ElementsAre(1));
}

TEST_F(LevelPopupsTest, ALateRewardBuysTheTipOfTheLevelItWasAskedFor) {
  EnterFirstLevel();
  Native().delay = 30;
  Play("tap BtnTips then wait 0.5 then tap PopupTipsOrAnswer/BtnTips then tap BtnClose then wait 1");
  Solve();
  Play("tap LevelComplete1/BtnClose then wait 30");
  EXPECT_EQ(Popup(), "");
  EXPECT_THAT(Saved<LevelSaveData>().levelTips, ElementsAre(1));
}

TEST_F(LevelPopupsTest, AfterARunOutTimeIsBoughtOrTheLevelStartsAgain) {
  EnterFirstLevel();
  const Ref<Node> firstTry = Game().LevelRoot();
  RunOutOfTime();
  Play("expect hidden BtnClose2 then tap BtnFullAd");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(Clock(), "00:58");

  RunOutOfTime();
  Play("expect hidden BtnFullAd then expect shown BtnClose2 then tap BtnAd");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(Clock(), "02:58");
  EXPECT_TRUE(firstTry);

  RunOutOfTime();
  TapBackground();
  EXPECT_EQ(Popup(), "");
  EXPECT_FALSE(firstTry);
  EXPECT_EQ(Clock(), "02:58");
}

TEST_F(LevelPopupsTest, ARetryIsChargedOnce) {
  EnterFirstLevel();
  Player().coin = 200;
  Fail();
  Play("tap BtnRetry then tap BtnRetry then tap PopupLevelFail/BtnTips then wait 2");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(Player().coin, 198);
}

TEST_F(LevelPopupsTest, TooFewCoinsForATipLeadThroughAnAdAndBack) {
  EnterFirstLevel();
  Player().coin = 99;
  Fail();
  Play("tap PopupLevelFail/BtnTips");
  EXPECT_EQ(Popup(), "PopupAddCoins");
  Play("tap BtnAd then wait 2");
  EXPECT_EQ(Popup(), "PopupLevelFail");
  Play("tap PopupLevelFail/BtnTips then wait 2");
  EXPECT_EQ(Popup(), "PopupTips");
  EXPECT_EQ(Player().coin, 99);
  EXPECT_EQ(StackSize(), 4u);
}

TEST_F(LevelPopupsTest, AFailedLevelCanBeSkipped) {
  EnterFirstLevel();
  Fail();
  EXPECT_EQ(Shown("BtnSkip/Sprite2/SkipLabel"), "Skip");
  Play("tap PopupLevelFail/BtnSkip");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(LevelIndex(), 1);
}

}  // namespace
