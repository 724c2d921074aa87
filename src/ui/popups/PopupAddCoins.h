#pragma once

#include "ui/popups/PopupItem.h"

namespace Tolvan {

// Coins for a rewarded ad.
class PopupAddCoins final : public PopupItem {
 public:
  // Where the player came from, and goes on to.
  enum class Source { LevelFail, ShopClose, PlayGame };

  void InitView(const PopupData& data) override;
  void OnClose() override;

 private:
  void OnWatchAd();
  void OnCancel();
  void OnCloseAfterAD();

  std::optional<Source> source;
};

}  // namespace Tolvan
