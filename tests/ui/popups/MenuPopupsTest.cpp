#include "PopupTest.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigData.h"
#include "engine/platform/Preferences.h"

using namespace Tolvan;

namespace {

class MenuPopupsTest : public PopupTest {
 protected:
  static LevelState StateOf(int index) {
    const LevelController& levels = *GameManager::Levels();
    return levels.GetLevelList(*levels.packList.front()).at(index)->levelState;
  }
  static int RewardOf(int day) { return ConfigData::FindRow<Game_DailySiginCfg>(day)->rewardCount; }
};

TEST_F(MenuPopupsTest, OneAdUnlocksALevelAndThreeUnlockAll) {
  Play("tap BtnPlay then wait 1 then tap (0,400)");
  EXPECT_EQ(Popup(), "PopupAdLevelUnlock");
  Play("tap BtnAd2");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(StateOf(1), LevelState::UnPlay);
  EXPECT_EQ(StateOf(2), LevelState::Locked);

  Play(R"moves(tap (236,400) then wait 1
    repeat 2: tap BtnAd1 then wait 0.5
    expect text AdCount "(2/3)"
    tap BtnAd1)moves");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(StateOf(3), LevelState::UnPlay);
  EXPECT_EQ(StackSize(), 2u);
}

TEST_F(MenuPopupsTest, ARewardThatComesAfterItsPopupIsGrantedAndClosesNothingElse) {
  Play("tap BtnPlay then wait 1");
  Native().delay = 3;
  Player().levelAdCount = 2;
  Play("tap (0,400) then wait 1 then tap BtnAd1 then tap BtnClose then wait 4");
  EXPECT_EQ(StateOf(3), LevelState::UnPlay);
  EXPECT_EQ(StackSize(), 2u);

  for (const char* name : {"PopupAddCoins", "PopupOpenBox"}) {
    const int before = Player().coin;
    OpenPopup(PopupRequest(name, ""));
    Play("wait 1 then tap BtnAd then tap BtnClose then wait 5");
    EXPECT_GE(Player().coin, before + 100) << name;
    EXPECT_EQ(Popup(), "");
  }
}

TEST_F(MenuPopupsTest, ABonusBoxPaysOnceAndClosesByItself) {
  Play("tap BtnPlay then wait 1");
  Saved<LevelSaveData>().boxCount = 2;
  OpenPopup(PopupRequest("PopupOpenBox", "Bonus!"));
  Play("wait 1 then tap BtnAd then wait 4");
  EXPECT_EQ(Popup(), "");
  EXPECT_THAT(Player().coin - PlayerSaveData::kStartCoins, testing::AllOf(testing::Ge(120), testing::Le(200)));
  EXPECT_EQ(Saved<LevelSaveData>().boxCount, 1);
}

TEST_F(MenuPopupsTest, TheShopIsLeftThroughAnOfferOfCoins) {
  Play("tap BtnShop then wait 1 then tap BtnReturn");
  EXPECT_EQ(Popup(), "PopupAddCoins");
  Play("tap PopupAddCoins/BtnAd then wait 2");
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(Player().coin, PlayerSaveData::kStartCoins + 100);
  Play("expect touchable BtnPlay");
}

TEST_F(MenuPopupsTest, ADayIsCollectedOnceWhateverIsTapped) {
  Play("tap BtnDaily then wait 1");
  TapBackground();
  EXPECT_EQ(Popup(), "PopupDailySigin");
  Play("tap Day2 then tap BtnSigin");
  // As if a second finger had been on today's cell.
  Publish(EventId_DailySigin);
  Play("wait 3 then expect text TimeLabel \"12:00:00\" then tap Day2 then tap BtnWait");
  EXPECT_EQ(Popup(), "");

  Kill();
  Play("tap BtnDaily then expect shown Day1/Complete then expect hidden BtnSigin");
  EXPECT_EQ(Saved<DailySiginSaveData>().day, 2);
  EXPECT_EQ(Player().coin, PlayerSaveData::kStartCoins + RewardOf(1));
}

TEST_F(MenuPopupsTest, AfterTheSeventhDayThereIsNothingToCollect) {
  Game();
  Saved<DailySiginSaveData>().day = 7;
  Play("tap BtnDaily then wait 1 then tap Day7 then wait 3 then tap BtnWait");
  EXPECT_EQ(Popup(), "");
  Saved<DailySiginSaveData>().siginState = 0;
  Play("tap BtnDaily then wait 1 then expect hidden BtnSigin then expect hidden BtnWait");
  Publish(EventId_DailySigin);
  TapBackground();
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(Player().coin, PlayerSaveData::kStartCoins + RewardOf(7));
}

TEST_F(MenuPopupsTest, TheSwitchesOutliveAKillAndShowWhatIsHeard) {
  Play("tap BtnSetting then wait 1 then tap Music then tap Vibrate then expect shown Vibrate/Checkmark2");
  EXPECT_FALSE(Player().openVibrate);
  Kill();
  Game();
  EXPECT_FALSE(Player().openMusic);
  EXPECT_FALSE(Player().openVibrate);
  EXPECT_FALSE(AudioManager::instance().Music() || AudioManager::instance().Sound());

  Player().openMusic = true;
  Play("tap BtnSetting then wait 1 then expect shown Music/Checkmark2 then tap Music then tap BtnReturn");
  EXPECT_TRUE(Player().openMusic && AudioManager::instance().Music() && AudioManager::instance().Sound());
  EXPECT_EQ(Popup(), "");
}

TEST_F(MenuPopupsTest, EveryLanguageCanBePickedForTheNextLaunch) {
  for (const auto& [option, language] : {std::pair{"TW", LocalizeUtils::TW},
                                         {"KR", LocalizeUtils::KR},
                                         {"JP", LocalizeUtils::JP},
                                         {"EN", LocalizeUtils::EN}}) {
    Play(fmt::format("tap BtnSetting then wait 1 then tap Dropdown then tap List/{}", option));
    EXPECT_NE(GameManager::curLanguage(), language);
    Quit();
    Game();
    EXPECT_EQ(GameManager::curLanguage(), language);
  }
}

}  // namespace
