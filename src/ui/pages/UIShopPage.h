#pragma once

#include "ui/framework/UIBase.h"
#include "ui/items/ShopItem.h"

namespace Tolvan {

// Coin packs for money.
class UIShopPage final : public UIBase {
 public:
  static void Describe(ClassInfo& info);

  void InitEvent() override;
  void InitView() override;
  void Preload(Callback<> done) override;
  using UIBase::Close;
  void Close() override;

  // Offers coins for an ad instead.
  void OnDelayShowAddCoin();

 private:
  void BindCells();

  std::vector<Ref<ShopItem>> shopList;
  std::vector<ShopData> shopDataList;
};

}  // namespace Tolvan
