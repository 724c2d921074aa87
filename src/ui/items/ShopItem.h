#pragma once

#include <string>

#include "core/AComponent.h"
#include "core/config/ConfigRows.h"

namespace Tolvan {

// A coin pack. What a cell shows of it comes from its row.
struct ShopData {
  // Null, and logged, if there is none.
  const Game_ShopCfg* GetCfg() const;

  int id = 0;
  int money = 0;
  std::string title;
  std::string des;
};

// One coin pack in the shop: asks the store for it, and announces its coins when the store has sold it.
class ShopItem final : public AComponent {
 public:
  // "$4.99" for 499, "$1" for 100.
  static std::string PriceText(int cents);

  void InitView(ShopData pack);
  std::string GetPurchaseId() const;
  // The coins burst out of the cell and fly to that world position.
  void OnPlayCoinAni(Vec2 position);

 private:
  void OnCreate() override;
  void ShowRow();
  void OnBuy();
  void OnBuyCoinSuccess(int shopId);
  void OnChangeCoinDelay();
  void OnResumeScreenBlock() { Publish(EventId_ScreenUnblock); }

  ShopData data;
};

}  // namespace Tolvan
