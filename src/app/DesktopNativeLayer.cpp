/*
 * Stands in for the native side of ads and purchases. Call logs a request, raises onCall and
 * queues a simulated reply under the name of a native callback; SendDue, run at the end of the
 * frame, passes the replies that have come due to the NativeBridge. The caller gets its result
 * only through that callback.
 */
#include "app/DesktopNativeLayer.h"

#include <nlohmann/json.hpp>

#include "bridge/native/PelrinSDKCallBack.h"
#include "engine/platform/Clock.h"
#include "engine/platform/NativeBridge.h"

namespace Tolvan {
namespace {

std::string Describe(const NativeCall& call) {
  std::string text = call.operation;
  for (const auto& argument : call.arguments)
    std::visit([&](const auto& value) { text += fmt::format(" {}", value); }, argument);
  return text;
}

}  // namespace

DesktopNativeLayer::DesktopNativeLayer() {
  Service<NativeBridge>().Connect(*this);
  World::Current().On(Phase::EndOfFrame, {this, &DesktopNativeLayer::SendDue});
}

std::string DesktopNativeLayer::Call(const NativeCall& call) {
  Log::Debug("native: {}", Describe(call));
  // Raised before the answer is read, so a listener can still set answer and delay for this very
  // call.
  onCall(call);
  const bool rewardedAd = call.operation == "showReward", purchase = call.operation == "purchase";
  // Silence matches neither branch and queues nothing. A successful interstitial gets no reply
  // either.
  if (answer == Answer::Success) {
    if (rewardedAd) Queue("onRewardVideoFinish");
    if (purchase) Queue("onPurchaseSuccess", Receipt(call));
  } else if (answer == Answer::Failure) {
    if (rewardedAd) Queue("onRewardVideoShowFail", "no ad to show");
    if (purchase) Queue("onPurchaseFail", "declined");
    if (call.operation == "showInterstitial") Queue("onInterstitialShowFail", "no ad to show");
  }
  return {};
}

void DesktopNativeLayer::Queue(std::string method, std::string text) {
  // Requested at game time 10 with a delay of 1.5, a reply is due at 11.5.
  replies.push_back({GameTime() + delay, std::move(method), std::move(text)});
}

std::string DesktopNativeLayer::Receipt(const NativeCall& purchase) {
  // The count goes up first, so the orders are "simulated-1", "simulated-2" and so on. A purchase
  // without a string as its first argument throws here.
  const Json receipt = {{"orderId", fmt::format("simulated-{}", ++orderCount)},
                        {"packageName", "qarindel"},
                        {"productId", std::get<std::string>(purchase.arguments.at(0))},
                        {"purchaseTime", Service<Clock>().UtcNow().time_since_epoch().count()},
                        {"quantity", 1}};
  return receipt.dump();
}

void DesktopNativeLayer::SendDue() {
  const auto isDue = [](const Reply& reply) { return reply.due <= GameTime(); };
  for (const Reply& reply : replies)
    if (isDue(reply)) Service<NativeBridge>().Send(PelrinSDKCallBack::kNodeName, reply.method, reply.text);
  // Removed only after the loop, since erasing inside it would upset the iteration. Replies not
  // yet due keep their order.
  std::erase_if(replies, isDue);
}

}  // namespace Tolvan
