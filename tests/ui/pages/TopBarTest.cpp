#include <climits>

#include "support/PagesTest.h"
#include "ui/pages/UITopBar.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

class TopBarTest : public PagesTest {
 protected:
  std::string ShownCoins() { return TextOf("UITopBar", "TopCenter/TopRight/Lift/Coins/Label"); }
};

TEST_F(TopBarTest, TheBalanceFollowsEachChangeWithinItsBoundsAndIsSaved) {
  Settle();
  for (const auto& [change, balance] :
       {std::pair{100, 130}, {-500, 0}, {7, 7}, {INT_MAX, INT_MAX}, {-7, INT_MAX - 7}}) {
    Publish(EventId_CoinsChange, change);
    Settle();
    EXPECT_EQ(Coins(), balance);
    EXPECT_EQ(ShownCoins(), std::to_string(balance));
  }
  Kill();
  EXPECT_EQ(Coins(), INT_MAX - 7);
}

TEST_F(TopBarTest, TwoRelaysEachAnnounceTheirOwnCountAndPayOnce) {
  Settle();
  std::vector<int> announced;
  Subscribe(EventId_CoinsChange, this, [&](int amount) { announced.push_back(amount); });
  for (int count : {100, 5}) {
    Publish(EventId_PlayTopBarCoinAni, UITopBar::CoinAniData{NodeOf("UIHomePage"), count});
    Game().Wait(0.4f);
  }
  EXPECT_THAT(announced, testing::IsEmpty());
  Settle();
  EXPECT_THAT(announced, ElementsAre(100, 5));
  EXPECT_EQ(Coins(), 135);
  EXPECT_EQ(ShownCoins(), "135");
}

TEST_F(TopBarTest, ARewardSurvivesAKillDuringItsAnimation) {
  Settle();
  Publish(EventId_ShowCoinsChange, 1000);
  Game().Step();
  Kill();
  EXPECT_EQ(Coins(), 1030);
}

TEST_F(TopBarTest, HomeLeadsBackFromALevelAndKeepsTheWayBackWhenAlreadyThere) {
  Play("tap BtnPlay then tap Content/#0");
  for (int press = 0; press < 2; ++press) {
    Settle();
    UITopBar::Instance()->OnHome();
    Publish(EventId_TopBarReturn);
    Play("expect touchable BtnPlay then expect touchable BtnSetting");
    EXPECT_THAT(Stack(), ElementsAre("UIHomePage"));
  }
}

}  // namespace
}  // namespace Tolvan
