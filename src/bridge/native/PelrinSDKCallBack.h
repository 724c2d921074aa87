/*
 * Receives native messages on a persistent node and offers them to the game as events. The events
 * live in a service of their own, so subscribing through notifications() does not need the
 * component to exist.
 */
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/platform/NativeLayer.h"

namespace Tolvan {

// Turns each native message into the notification of the same name.
class PelrinSDKCallBack final : public Component, public NativeMessageHandler {
 public:
  // PelrinSDK::Init gives the receiving node this name, so the native side must address the same
  // one.
  static constexpr char kNodeName[] = "PelrinSDKCallBack";

  struct Notifications {
    Event<> OnRewardVideFinish;
    Event<> OnRewardVideoClose;
    Event<> OnRewardVideoShow;
    Event<const std::string&> OnRewardVideoShowFail;
    Event<> OnInterstitialShow;
    Event<const std::string&> OnInterstitialShowFail;
    Event<> OnInterstitialClose;
    Event<> OnBannerShow;
    Event<const std::string&> OnBannerShowFail;
    Event<> OnBannerRemoved;
    // With the text of a PelrinSDK::PurchaseJson.
    Event<const std::string&> OnPurchaseSuccess;
    Event<const std::string&> OnPurchaseFail;
  };
  static Notifications& notifications() { return Service<Notifications>(); }

  bool OnNativeMessage(const std::string& method, const std::string& text) override;

 private:
  // Keeps the node, and with it the receiver, through changes of app scene.
  void OnCreate() override { GetNode().persistent = true; }
};

}  // namespace Tolvan
