#pragma once

#include <vector>

#include "core/assets/AdrResManager.h"

namespace Tolvan {

// Loads assets for its node, and releases them when that is destroyed.
class HeldAssets final : public Component {
 public:
  template <std::derived_from<Asset> T>
  void Load(const std::string& address, Callback<std::shared_ptr<T>> loaded) {
    const auto hold = [this, address, loaded](std::shared_ptr<T> asset) {
      addresses.push_back(address);
      loaded(std::move(asset));
    };
    AdrResManager::LoadAssetAsync<T>(address, {this, hold});
  }

 private:
  void OnDestroy() override {
    for (const std::string& address : addresses) AdrResManager::Release(address);
  }

  std::vector<std::string> addresses;
};

}  // namespace Tolvan
