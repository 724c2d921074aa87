#include "PopupTest.h"
#include "engine/ui/RawImage.h"
#include "playtest/Checks.h"

using namespace Tolvan;
using testing::Contains;
using testing::HasSubstr;

namespace {

using PopupHostTest = PopupTest;

void Open(std::string_view name) { OpenPopup(PopupRequest(name, "")); }

TEST_F(PopupHostTest, ClosesOnceAndFreesItsScreenshot) {
  Play("tap BtnPlay");
  Game().Wait(1);
  Open("PopupSetting");
  EXPECT_EQ(Popup(), "PopupSetting");
  EXPECT_EQ(StackSize(), 3u);
  const std::weak_ptr<Texture> screenshot = UIManager::instance().uiLayer.panelBlack->Require<RawImage>().texture;

  Count(EventId_ColsePopup);
  TapBackground();
  EXPECT_EQ(Popup(), "");
  EXPECT_EQ(heard[EventId_ColsePopup], 1);
  EXPECT_EQ(StackSize(), 2u);
  EXPECT_TRUE(screenshot.expired());
}

TEST_F(PopupHostTest, OfOverlappingRequestsTheLastWins) {
  Game();
  // The second comes while the host loads, while its content loads, and while that shows; the third during the swap.
  for (int frames : {0, 1, 2, 3, 30}) {
    SCOPED_TRACE(frames);
    Open("PopupAddCoins");
    Game().Step(frames);
    Open("PopupDailySigin");
    Game().Step(frames / 3);
    Open("PopupSetting");
    EXPECT_EQ(Popup(), "PopupSetting");
    EXPECT_EQ(StackSize(), 2u);
    TapBackground();
    EXPECT_EQ(Popup(), "");
  }
}

TEST_F(PopupHostTest, ARequestWhileItLeavesOpensAfterwards) {
  Play("tap BtnDaily then wait 1 then tap BtnSigin then wait 3");
  Count(EventId_TopBarReturn);
  Play("tap BtnWait then tap (0,-640)");
  Open("PopupSetting");
  EXPECT_EQ(Popup(), "PopupSetting");
  EXPECT_EQ(heard[EventId_TopBarReturn], 1);

  TapBackground();
  Open("PopupAddCoins");
  EXPECT_EQ(Popup(), "PopupAddCoins");
  EXPECT_EQ(StackSize(), 2u);
}

TEST_F(PopupHostTest, AContentThatCannotBeShownIsLoggedAndTheGameGoesOn) {
  Game();
  for (const char* className : {"Tolvan.Nonsense", "Label"}) {
    PopupData request = PopupRequest("PopupSetting", "");
    request.className = className;
    OpenPopup(request);
    EXPECT_EQ(Popup(), "");
    EXPECT_THAT(errors.Take(), Contains(HasSubstr(className)));
  }
  Open("PopupMissing");
  EXPECT_EQ(Popup(), "");
  EXPECT_THAT(errors.Take(), Contains(HasSubstr("PopupMissing")));
  EXPECT_EQ(StackSize(), 1u);
}

TEST_F(PopupHostTest, EveryPopupsTextsFitInEveryLanguage) {
  const std::pair<const char*, const char*> popups[] = {
      {"PopupLevelComplete", ""},  {"PopupLevelFail", "Level Failed!"},
      {"PopupAddTime", ""},        {"PopupAddCoins", "GET MORE COINS"},
      {"PopupTipsOrAnswer", ""},   {"PopupTips", "關卡提示"},
      {"PopupAnswer", "關卡答案"}, {"PopupDailySigin", ""},
      {"PopupOpenBox", "Bonus!"},  {"PopupRate", ""},
      {"PopupSetting", "設置"},    {"PopupAdLevelUnlock", ""}};
  for (const std::string& language : Playtest::kLanguages) {
    options.language = language;
    EnterFirstLevel();
    for (const auto& [name, title] : popups) {
      OpenPopup(PopupRequest(name, title));
      EXPECT_EQ(Popup(), name);
      EXPECT_NO_THROW(Playtest::CheckTextsFit()) << name << " in " << language;
    }
    Kill();
  }
}

}  // namespace
