/*
 * Dispatches a native message by its name to one of the shared Notifications events, through two
 * tables: one for events without an argument and one for events that take the text. An unknown
 * name returns false and raises nothing.
 */
#include "bridge/native/PelrinSDKCallBack.h"

#include <map>
#include <string_view>

namespace Tolvan {

bool PelrinSDKCallBack::OnNativeMessage(const std::string& method, const std::string& text) {
  Notifications& all = notifications();
  // The keys must match the native names exactly, case included. Text that comes with one of these
  // messages is dropped.
  const std::map<std::string_view, Event<>*> plain = {
      {"onRewardVideoFinish", &all.OnRewardVideFinish},  {"onRewardVideoClose", &all.OnRewardVideoClose},
      {"onRewardVideoShow", &all.OnRewardVideoShow},     {"onInterstitialShow", &all.OnInterstitialShow},
      {"onInterstitialClose", &all.OnInterstitialClose}, {"onBannerShow", &all.OnBannerShow},
      {"onBannerRemoved", &all.OnBannerRemoved},
  };
  const std::map<std::string_view, Event<const std::string&>*> withText = {
      {"onRewardVideoShowFail", &all.OnRewardVideoShowFail},
      {"onInterstitialShowFail", &all.OnInterstitialShowFail},
      {"onBannerShowFail", &all.OnBannerShowFail},
      {"onPurchaseSuccess", &all.OnPurchaseSuccess},
      {"onPurchaseFail", &all.OnPurchaseFail},
  };
  if (plain.contains(method))
    (*plain.at(method))();
  else if (withText.contains(method))
    (*withText.at(method))(text);
  else
    return false;
  return true;
}

}  // namespace Tolvan
