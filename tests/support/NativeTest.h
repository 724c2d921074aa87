#pragma once

#include <string>
#include <vector>

#include "app/DesktopNativeLayer.h"
#include "bridge/ads/AdManager.h"
#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/native/PelrinSDKCallBack.h"
#include "engine/platform/NativeBridge.h"
#include "support/WorldTest.h"

namespace Engine {
inline void PrintTo(const NativeCall& call, std::ostream* out) {
  *out << call.operation << testing::PrintToString(call.arguments);
}
}  // namespace Engine

// A world with ads and analytics set up on the desktop's native layer, whose calls it records.
class NativeTest : public WorldTest {
 protected:
  NativeTest() {
    native.onCall.Add(this, [this](const Engine::NativeCall& call) { calls.push_back(call); });
    ads.Init();
    Tolvan::GameTrackEventFactory::Create();
    Engine::Node::Create("Ads").Add<Tolvan::AdManagerDriver>();
  }

  // As the native layer would; it arrives in the next frame.
  static void Send(std::string method, std::string text = {}) {
    Engine::Service<Engine::NativeBridge>().Send(Tolvan::PelrinSDKCallBack::kNodeName, std::move(method),
                                                 std::move(text));
  }

  Tolvan::DesktopNativeLayer& native = Engine::Service<Tolvan::DesktopNativeLayer>();
  Tolvan::AdManager& ads = Tolvan::AdManager::instance();
  std::vector<Engine::NativeCall> calls;
};
