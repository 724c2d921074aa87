/*
 * Checks what happens where one run ends and another begins: saving on focus loss and quit, start
 * coins, the sign-in calendar and the language. The progress tests edit the saved records in
 * place, then report a quit and launch again on the same folder. As Launch drops whatever was not
 * saved, a value seen afterwards has been on disk.
 */
#include "bridge/config/QRVConfig.h"
#include "core/flow/DailyController.h"
#include "core/flow/ProgressTest.h"
#include "engine/assets/Localization.h"
#include "engine/base/Files.h"
#include "engine/platform/Device.h"

namespace Tolvan {
namespace {

using GameManagerTest = ProgressTest;

TEST_F(GameManagerTest, FocusLossAndQuitReachTheDiskWithoutAnotherFrame) {
  const auto stored = [this] { return ReadFile(saveFolder.Path() / Preferences::kFileName).value_or(""); };
  Saved<PlayerSaveData>().coin = 4242;
  // No Step follows, so the file must be written within this call; waiting for the end of the
  // frame would be too late.
  world->ReportFocus(false);
  EXPECT_THAT(stored(), testing::HasSubstr("4242"));
  Saved<PlayerSaveData>().coin = 5353;
  world->ReportQuit();
  EXPECT_THAT(stored(), testing::HasSubstr("5353"));
}

TEST_F(GameManagerTest, TheRemoteStartCoinsReplaceOnlyANewPlayersGift) {
  Saved<PlayerSaveData>().coin += 1000;
  QRVConfig::data().default_coin = 50;
  Send(EventId_ReceiveQRV);
  // The gift is swapped for 50 and the 1000 earned on top of it stays.
  EXPECT_EQ(Saved<PlayerSaveData>().coin, 1050);

  world->ReportQuit();
  Launch();
  QRVConfig::data().default_coin = 70;
  // After a relaunch the player is no longer new, so the 70 is ignored.
  Send(EventId_ReceiveQRV);
  EXPECT_EQ(Saved<PlayerSaveData>().coin, 1050);
}

TEST_F(GameManagerTest, TheSignInCalendarRollsOverOnALaterDayAndRestartsAfterAFullWeek) {
  // The rows depend on their order, as each launch is compared with the day of the one before: the
  // third is still signed in because the second ran on the same date. Five days away leave day 4
  // at 4, so missed days are not counted, while day 8 goes back to 1 on the next day.
  const struct {
    int dayBefore;
    const char* launch;
    int day;
    bool signedIn;
  } cases[] = {
      {4, "2026-03-01", 4, true}, {4, "2026-03-06", 4, false}, {8, "2026-03-06", 8, true}, {8, "2026-03-07", 1, false}};
  for (const auto& expected : cases) {
    Saved<DailySiginSaveData>().day = expected.dayBefore;
    Saved<DailySiginSaveData>().siginState = 1;
    world->ReportQuit();
    Launch(expected.launch);
    const auto* daily = GameManager::Instance()->GetController(ControllerType::DailySigin);
    EXPECT_EQ(dynamic_cast<const DailyController&>(*daily).isSigined(), expected.signedIn) << expected.launch;
    EXPECT_EQ(Saved<DailySiginSaveData>().day, expected.day) << expected.launch;
  }
}

using LanguageChoiceTest = AssetFolderTest;

TEST_F(LanguageChoiceTest, ThePreferenceComesBeforeTheSystemsLanguage) {
  assets.Write("Scenes/Launch.template", R"({"name": "Launch"})");
  // A stored 3 gives EN on a Chinese system, and a stored 7 gives TW although the system is
  // English. A system language of Other also ends in TW.
  const struct {
    const char* stored;
    SystemLanguage system;
    LocalizeUtils::Language language;
    const char* locale;
  } cases[] = {{"2", SystemLanguage::English, LocalizeUtils::JP, "jp"},
               {"7", SystemLanguage::English, LocalizeUtils::TW, "tw"},
               {"", SystemLanguage::Korean, LocalizeUtils::KR, "kr"},
               {"", SystemLanguage::Other, LocalizeUtils::TW, "tw"},
               {"3", SystemLanguage::Chinese, LocalizeUtils::EN, "en"}};
  for (const auto& expected : cases) {
    // Both sources are set before the node is added, since its start-up makes the choice.
    Service<Preferences>().SetString("Language", expected.stored);
    Service<Device>().language = expected.system;
    Node::Create("Boot").Add("SDKSceneManager");
    Step(2);
    EXPECT_EQ(GameManager::curLanguage(), expected.language);
    EXPECT_EQ(Service<Localization>().Locale(), expected.locale);
  }
}

}  // namespace
}  // namespace Tolvan
