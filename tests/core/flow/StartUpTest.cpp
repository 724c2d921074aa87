/*
 * Starts the game through Game() and reads its pages, tracked events and saved records from
 * outside. Kill() ends the run, and the next Game() call brings the game up again from what was
 * stored.
 */
#include "app/DesktopNativeLayer.h"
#include "core/flow/GameManager.h"
#include "core/save/DataSaveManager.h"
#include "support/GameTest.h"
#include "ui/framework/UIConfig.h"

namespace Tolvan {
namespace {

using Playtest::Session;
using StartUpTest = GameTest;

TEST_F(StartUpTest, ReachesTheHomePageWithoutAServerAndReportsItsSteps) {
  std::vector<std::string> tracked;
  // The handler has to be in place before the first Game() call, or events sent while the game
  // starts would be missed.
  options.prepare = [&] {
    Service<DesktopNativeLayer>().onCall.Add(this, [&](const NativeCall& call) {
      if (call.operation.starts_with("trackEvent")) tracked.push_back(std::get<std::string>(call.arguments.at(0)));
    });
  };
  Game().Wait(3.1f);
  EXPECT_NE(Session::Page(UIConfig::UITopBar), nullptr);
  EXPECT_EQ(Session::Page(UIConfig::UILoadingPage), nullptr);
  EXPECT_NE(GameManager::curFont(), nullptr);
  EXPECT_THAT(tracked, testing::IsSupersetOf({"game_in", "qrv_off", "level_order_in"}));
  EXPECT_THAT(tracked, testing::Not(testing::Contains("qrv_on")));
  Kill();
}

TEST_F(StartUpTest, AWinOpensItsPopupAndSurvivesACrash) {
  Game().OpenLevel(Game().LevelIds().front());
  Publish(EventId_LevelComplete, GameManager::CurrentLevel());
  EXPECT_TRUE(Game().WaitUntil([] { return Session::Page(UIConfig::UIPopup) != nullptr; }, 1));
  // No save is asked for between the win and Kill(), so the count must already be stored.
  Kill();
  Game();
  EXPECT_EQ(Saved<LevelSaveData>().completeLevelCount, 1);
}

}  // namespace
}  // namespace Tolvan
