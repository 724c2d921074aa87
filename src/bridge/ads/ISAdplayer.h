#pragma once

#include <string>
#include <vector>

#include "bridge/ads/IADPlayer.h"

namespace Tolvan {

// Plays ads through the native layer, and carries what else rides on that: vibration and the purchase of coin packs.
class ISAdplayer final : public IADPlayer {
 public:
  // Nothing waits for the store. A success is announced as EventId_Purchease_Coin_Success for the shop's cell to
  // credit; while no cell listens for that, it is credited here.
  static void Purchase(const std::string& productId);

  void Init(bool showSplash) override;
  bool LoadRewardAD() override { return true; }
  void ShowRewardAD(int id) override;
  void LoadFullScreenAD() override;
  void ShowFullScreenAD() override;
  void ShowSplash() override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  void InitEvent();
  void OnRewardVideoFinish();
  void OnRewardVideoShowFail(const std::string& reason);
  void OnInterstitialShow();
  void OnInterstitialClose();
  void OnPurchaseSuccess(const std::string& text);
  void CreditUnannounced();
  void Vibrate(int milliseconds);

  // Shop ids that no cell heard of, kept until the shop table says what they are worth.
  std::vector<int> unannounced;
};

}  // namespace Tolvan
