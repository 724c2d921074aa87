#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/platform/NativeBridge.h"

namespace Tolvan {

// Every operation that the game asks of its native layer. Outcomes come back through PelrinSDKCallBack.
class PelrinSDK {
 public:
  struct PurchaseJson {
    // Nothing unless the text is a JSON object. A member that is missing or of another type keeps its default.
    static std::optional<PurchaseJson> Parse(const std::string& text);

    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    int purchaseState = 0;
    std::string purchaseToken;
    int quantity = 0;
    bool acknowledged = false;
  };

  static PelrinSDK& instance() { return Service<PelrinSDK>(); }

  // Makes the node that native messages are sent to. An operation before this is logged and skipped.
  void Init();

  void ShowSplash() {}
  void ShowReward() { Call({"showReward"}); }
  void ShowInterstitial() { Call({"showInterstitial"}); }
  void ShowBanner() { Call({"showBanner"}); }
  void HideBanner() { Call({"hideBanner"}); }
  void Purchase(const std::string& productId) { Call({"purchase", {productId}}); }
  void TrackEvent1(const std::string& name) { Call({"trackEvent1", {name}}); }
  void TrackEvent2(const std::string& name, const std::string& json) { Call({"trackEvent2", {name, json}}); }
  // In milliseconds.
  void Vibrate(int time) { Call({"vibrate", {time}}); }
  void Vibrate(int time1, int time2, int loop) { Call({"vibrate", {time1, time2, loop}}); }
  void VibrateCancel() { Call({"vibrateCancel"}); }
  void RequestReview() { Call({"requestReview"}); }
  std::string GetUserPropertyCampaign() { return Call({"getUserPropertyCampaign"}); }
  std::string GetUserPropertyCreative() { return Call({"getUserPropertyCreative"}); }

 private:
  std::string Call(const NativeCall& call);

  Ref<NativeBridge> bridge;
};

}  // namespace Tolvan
