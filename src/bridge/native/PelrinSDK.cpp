/*
 * Connects the game to the native layer: Init sets up the receiving node and the bridge, Call
 * passes operations through that bridge, and PurchaseJson::Parse reads purchase texts.
 */
#include "bridge/native/PelrinSDK.h"

#include "bridge/ReadJsonMember.h"
#include "bridge/native/PelrinSDKCallBack.h"

namespace Tolvan {

std::optional<PelrinSDK::PurchaseJson> PelrinSDK::PurchaseJson::Parse(const std::string& text) {
  // With exceptions off, malformed text yields a discarded value, which is no object and so fails
  // the next test.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  PurchaseJson purchase;
  ReadJsonMember(json, "orderId", purchase.orderId);
  ReadJsonMember(json, "packageName", purchase.packageName);
  ReadJsonMember(json, "productId", purchase.productId);
  ReadJsonMember(json, "purchaseTime", purchase.purchaseTime);
  ReadJsonMember(json, "purchaseState", purchase.purchaseState);
  ReadJsonMember(json, "purchaseToken", purchase.purchaseToken);
  ReadJsonMember(json, "quantity", purchase.quantity);
  ReadJsonMember(json, "acknowledged", purchase.acknowledged);
  return purchase;
}

void PelrinSDK::Init() {
  // Repeated calls end here, so they add no second callback node.
  if (bridge) return;
  Node::Create(PelrinSDKCallBack::kNodeName).Add<PelrinSDKCallBack>();
  bridge = Service<NativeBridge>();
}

std::string PelrinSDK::Call(const NativeCall& call) {
  if (bridge) return bridge->Call(call);
  Log::Warning("\"{}\" is skipped: the native bridge is not set up yet", call.operation);
  // Operations with a result, such as GetUserPropertyCampaign, then give an empty string.
  return {};
}

}  // namespace Tolvan
