/*
 * Follows a purchase from the native success message to the coins. If a shop is subscribed, the
 * success is announced to it by shop id and crediting is left to it; if not, the coins are
 * credited directly once the shop table is there. A message that names no known product logs one
 * error and changes nothing.
 */
#include "bridge/ads/ISAdplayer.h"
#include "core/config/ConfigData.h"
#include "core/events/PubSubManager.h"
#include "core/save/DataSaveManager.h"
#include "engine/platform/Preferences.h"
#include "support/Damage.h"
#include "support/NativeTest.h"

namespace Tolvan {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PurchaseTest : public NativeTest {
 protected:
  PurchaseTest() { DataSaveManager::instance().LoadData(); }

  static void LoadShopTable() {
    // Row 2 is worth 10000 coins and row 3 is worth 5000, so coin_5000 belongs to shop id 3.
    ConfigData::Slot<Game_ShopCfg>().emplace().InitMap({{{2}, "", "", 10000}, {{3}, "", "", 5000}});
  }
  // Being subscribed is what counts as an open shop. The handler only notes the id, so any coins
  // gained must come from elsewhere.
  void OpenShop() {
    Subscribe(EventId_Purchease_Coin_Success, this, [this](int shopId) { announced.push_back(shopId); });
  }
  static int CoinsGained() { return Saved<PlayerSaveData>().coin - PlayerSaveData::kStartCoins; }

  std::vector<int> announced;
};

TEST_F(PurchaseTest, ASuccessIsLeftToTheShopToCredit) {
  LoadShopTable();
  OpenShop();
  ISAdplayer::Purchase("coin_5000");
  native.answer = DesktopNativeLayer::Answer::Failure;
  ISAdplayer::Purchase("coin_10000");
  Step(5);
  EXPECT_THAT(announced, ElementsAre(3));
  EXPECT_EQ(CoinsGained(), 0);
  EXPECT_THAT(calls, ElementsAre(NativeCall{"purchase", {"coin_5000"}}, NativeCall{"purchase", {"coin_10000"}},
                                 NativeCall{"trackEvent2", {"shop_buy_item", R"({"item":"3"})"}}));
}

TEST_F(PurchaseTest, ASuccessBeforeTheShopAndItsTableIsCreditedOnceAndSaved) {
  Send("onPurchaseSuccess", R"({"productId":"coin_5000"})");
  Step(5);
  LoadShopTable();
  Step(5);
  // The purchase waited for the table: 30 starting coins plus 5000 make 5030, read here from the
  // stored text and not from memory.
  EXPECT_THAT(Service<Preferences>().GetString("PlayerSaveData0"), HasSubstr("5030"));

  Send("onPurchaseSuccess", R"({"productId":"coin_10000"})");
  Step();
  // Opened after the crediting, so the purchase must not be announced as well; a shop would then
  // credit it twice.
  OpenShop();
  Step(5);
  EXPECT_EQ(CoinsGained(), 15000);
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(PurchaseTest, AnUnknownProductCreditsNothing) {
  OpenShop();
  // The number 2 is a valid shop id but no product name, and coin_1 is only the beginning of
  // coin_10000, so neither may match.
  for (const char* text : {"", "[]", "{}", R"({"productId":""})", R"({"productId":2})", R"({"productId":"coin_1"})"}) {
    Send("onPurchaseSuccess", text);
    Step(2);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("nothing is credited"))) << text;
  }
  EXPECT_THAT(announced, IsEmpty());
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(PurchaseTest, ADamagedTextCreditsItsOwnPackOrNothing) {
  OpenShop();
  const auto texts =
      DamagedCopies(R"({"productId":"coin_5000","purchaseTime":1700000000000,"quantity":1,"acknowledged":false})");
  for (const auto& text : texts) Send("onPurchaseSuccess", text);
  Step(2);
  // Each also accepts an empty list, hence the separate check that some copies were still
  // readable. The id 3 is found although no shop table is loaded.
  EXPECT_THAT(announced, AllOf(Not(IsEmpty()), Each(3)));
  // Each text leads to one announcement or one error, with none lost and none counted twice.
  EXPECT_EQ(announced.size() + errors.Take().size(), texts.size());
}

}  // namespace
}  // namespace Tolvan
