/*
 * Drives ads and native calls through a scripted native layer: a test sets how and when it
 * answers, steps game time, then compares granted rewards and recorded calls with exact lists. The
 * pacing tests have two inputs, the count of finished levels and the time since the last ad, and
 * hold one still while the other varies. The last test runs in a plain world where no native call
 * may go out.
 */
#include "bridge/ads/AdUtils.h"
#include "bridge/ads/ISAdplayer.h"
#include "bridge/config/QRVConfig.h"
#include "core/events/PubSubManager.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "support/NativeTest.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Answer = DesktopNativeLayer::Answer;

class AdManagerTest : public NativeTest {
 protected:
  Callback<> Grant(std::string reward) {
    return {this, [this, reward] { granted.push_back(reward); }};
  }

  std::vector<std::string> granted;
};

TEST_F(AdManagerTest, OnlyAnEarnedRewardIsGrantedAndOnlyOnce) {
  for (const Answer answer : {Answer::Failure, Answer::Silence}) {
    native.answer = answer;
    ads.ShowRewardAd(0, Grant("unearned"));
    Send("onRewardVideoClose");
    Wait(1);
  }
  native.answer = Answer::Success;
  native.delay = 5;
  ads.ShowRewardAd(0, Grant("late"));
  Wait(4);
  EXPECT_THAT(granted, IsEmpty());
  // Six seconds have now passed against a delay of 5, so the reward has arrived. The finish event
  // that follows must not grant it a second time.
  Wait(2);
  Send("onRewardVideoFinish");
  Wait(1);
  EXPECT_THAT(granted, ElementsAre("late"));
}

TEST_F(AdManagerTest, ARewardMayAskForTheNextAdAndMayOutliveItsOwner) {
  ads.ShowRewardAd(0, {this, [this] { ads.ShowRewardAd(0, Grant("second")); }});
  Wait(1);
  EXPECT_THAT(granted, ElementsAre("second"));

  auto popup = std::make_unique<Object>();
  ads.ShowRewardAd(0, {popup.get(), [] { ADD_FAILURE(); }});
  // The owner dies while its ad is pending, so its callback must be dropped. The reward time is
  // still updated, which shows that the answer itself was handled.
  popup.reset();
  Wait(1);
  EXPECT_GT(ads.LastRewardTime(), 1);
}

TEST_F(AdManagerTest, MakesEachNativeCallOnce) {
  for (int i = 0; i < 2; ++i) ads.ShowBanner();
  for (int i = 0; i < 2; ++i) ads.HideBanner();
  ads.ShowFullAd(Grant("closed"));
  Send("onInterstitialShow");  // With no level to report.
  Send("onInterstitialClose");
  Publish(EventId_Vibrate, 200);
  Step(2);
  GameTrackEvent::TrackEvent("event", {{"num", 3}, {"level", GameTrackEventConfig::GetLevelID(7)}});
  GameTrackEvent::TrackEvent("empty", {});
  // The callback given to ShowFullAd does not run once the native call has gone out, not even
  // after the close event. AdsBeforeInitTest covers the case where it does run.
  EXPECT_THAT(granted, IsEmpty());
  EXPECT_THAT(calls, ElementsAre(NativeCall{"showBanner"}, NativeCall{"hideBanner"}, NativeCall{"showInterstitial"},
                                 NativeCall{"vibrate", {200}},
                                 NativeCall{"trackEvent2", {"event", R"({"num":3,"level":"007"})"}},
                                 NativeCall{"trackEvent2", {"empty", "{}"}}));
}

TEST_F(AdManagerTest, FailedLoadsBackOffUpToAMinuteUntilOneSucceeds) {
  AdUtils& state = AdUtils::instance();
  const auto secondsToReload = [&] {
    state.OnLoadRewardAdError();
    // Starting at -1 leaves the last update out of the count: a result of 2 means that the ad was
    // loaded after three updates of one second.
    int seconds = -1;
    for (; !state.RewardVideoAdLoaded(); ++seconds) state.AdUpDate(1);
    return seconds;
  };
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToReload(), seconds);
  state.LoadRewardVideoAdScc();
  EXPECT_EQ(secondsToReload(), 2);
}

class AdPacingTest : public NativeTest {
 protected:
  AdPacingTest() { Node::Create("Game").Add<GameManager>().levelController = levels; }

  std::vector<int> DueAfterLevels() {
    std::vector<int> due;
    // The reference makes the loop advance the controller's own count, which CanPlayFullAd reads.
    // It is left at 8 afterwards.
    for (int& count = levels.CurrentPlayLevelCount = 0; count < 8; ++count)
      if (ads.CanPlayFullAd()) due.push_back(count);
    return due;
  }

  LevelController levels;
};

TEST_F(AdPacingTest, CountsFinishedLevels) {
  // Uses up the pause that applies from the start, so that only the level count decides below.
  Wait(20);
  QRVConfig::data().interad_protect = 6;
  // Pairs of interad_perlv and the counts at which an ad is due. An interval of 2 gives 3, 5 and
  // 7; a negative one acts by its size, so -3 gives 3 and 6. Zero and the smallest int, which
  // cannot be negated, must still give the first ad at 3.
  const std::pair<int, std::vector<int>> cases[] = {
      {2, {3, 5, 7}}, {0, {3}}, {-3, {3, 6}}, {std::numeric_limits<int>::min(), {3}}, {-1, {3, 4, 5, 6, 7}}};
  for (const auto& [perLevel, due] : cases) {
    QRVConfig::data().interad_perlv = perLevel;
    EXPECT_EQ(DueAfterLevels(), due) << perLevel;
  }
  // On a first play the threshold is interad_protect, here 6. The interval is still -1 from the
  // last case, so each count from there on is due.
  Saved<PlayerSaveData>().isFirstPlay = 1;
  EXPECT_THAT(DueAfterLevels(), ElementsAre(6, 7));
}

TEST_F(AdPacingTest, KeepsItsDistanceFromTheLastInterstitialAndTheLastReward) {
  levels.CurrentPlayLevelCount = 3;
  const auto expectPause = [&](float seconds) {
    Wait(seconds - kFrameTime);
    EXPECT_FALSE(ads.CanPlayFullAd());
    Step();
    EXPECT_TRUE(ads.CanPlayFullAd());
  };
  expectPause(20);
  ads.ShowFullAd();
  expectPause(20);
  QRVConfig::data().rewardad_protect = 5;
  ads.SetCheat(true);
  ads.ShowRewardAd(0);
  // The 20 seconds after the interstitial are already over, so this pause comes from the reward
  // alone.
  expectPause(5);
}

using AdsBeforeInitTest = WorldTest;

TEST_F(AdsBeforeInitTest, NothingIsShownOrGranted) {
  Service<DesktopNativeLayer>().onCall.Add(this, [] { ADD_FAILURE(); });
  AdManager& ads = AdManager::instance();
  bool wentOn = false;
  ads.ShowRewardAd(0, {this, [] { ADD_FAILURE(); }});
  // Unlike the reward, this callback must run without an ad, or a caller waiting to go on would be
  // stuck.
  ads.ShowFullAd({this, [&] { wentOn = true; }});
  ads.ShowBanner();
  ads.AdUpDate(60);
  ISAdplayer::Purchase("coin_1000");
  EXPECT_TRUE(wentOn);
  EXPECT_FALSE(ads.CanPlayFullAd());
}

}  // namespace
}  // namespace Tolvan
