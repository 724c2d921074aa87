#include "app/DesktopNativeLayer.h"
#include "support/PagesTest.h"
#include "ui/items/ShopItem.h"

namespace Tolvan {
namespace {

constexpr int kStartCoins = PlayerSaveData::kStartCoins;

using ShopPageTest = PagesTest;

TEST(ShopPrice, IsWrittenFromTheWholeCents) {
  for (const auto& [cents, text] : {std::pair{99, "$0.99"}, {100, "$1"}, {150, "$1.5"}, {1205, "$12.05"}})
    EXPECT_EQ(ShopItem::PriceText(cents), text);
}

TEST_F(ShopPageTest, ACellAndItsPriceButtonEachBuyTheirPackOnce) {
  Play(R"(tap BtnShop then wait 1 then expect text Chest/animation1/BtnPurchase/Sprite2/moneyLabel "$2.99")");
  Play("tap Chest/animation1/BtnPurchase then wait 0.5");
  EXPECT_TRUE(EventSystem::IsBlocked());
  Play("tap Purse+(-200,0) then wait 2.5");
  Settle();
  EXPECT_EQ(Coins(), kStartCoins + 5000 + 1000);

  Service<DesktopNativeLayer>().answer = DesktopNativeLayer::Answer::Failure;
  Play("tap Vault+(-200,0)");
  Settle();
  EXPECT_EQ(Coins(), kStartCoins + 5000 + 1000);
}

TEST_F(ShopPageTest, APurchaseSurvivesAKillBeforeItsCoinsArrive) {
  Play("tap BtnShop then wait 1 then tap Vault+(-200,0) then wait 0.2");
  Kill();
  EXPECT_EQ(Coins(), kStartCoins + 10000);
}

TEST_F(ShopPageTest, APurchaseThatGoesThroughAfterTheShopHasClosedIsCreditedOnce) {
  Play("tap BtnShop then wait 1");
  Service<DesktopNativeLayer>().delay = 2;
  Play("tap Purse+(-200,0)");
  Ui().PopView();
  Game().Wait(5);
  Settle();
  EXPECT_TRUE(IsShown("UIHomePage"));
  EXPECT_EQ(Coins(), kStartCoins + 1000);
}

TEST_F(ShopPageTest, CoinsBurstFlyAndAreHiddenOnlyWhenTheLastHasArrived) {
  Play("tap BtnShop then wait 1");
  Node& burst = NodeOf("UIShopPage", "Purse/animation1/CoinAniItem2");
  const Vec2 target(2, 4);
  for (int round = 0; round < 2; ++round) {
    NodeOf("UIShopPage", "Purse").Require<ShopItem>().OnPlayCoinAni(target);
    Game().Wait(1.1f);
    EXPECT_TRUE(burst.Child(0).IsActiveInTree());
    EXPECT_LT(glm::distance(burst.Child(0).Position(), target), 0.01f);
    Game().Wait(0.3f);
    for (const Node* coin : burst.Children()) EXPECT_TRUE(!coin->IsActive() && coin->LocalPosition() == Vec2(0));
  }
}

}  // namespace
}  // namespace Tolvan
