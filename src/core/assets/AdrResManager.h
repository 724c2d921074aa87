#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"

// Loads assets by address, one at a time in request order, and keeps each until all its holders have released it.
namespace Tolvan {
inline namespace AdrRes {
namespace AdrResManager {

// `loaded` runs inside the call when the asset is held already, otherwise in a later frame, and its caller is then a
// holder. When the load fails, `failed` runs instead. A caller that is gone by then holds nothing.
void LoadAssetAsync(const std::string& key, Callback<std::shared_ptr<Asset>> loaded, Callback<> failed = {});
// Does nothing for an address that is not held.
void Release(const std::string& key);
// How many holders the address has.
int HolderCount(const std::string& key);

// `LoadAssetAsync<Template>(address, {this, &Page::OnLoaded})`. An asset of another type counts as a failure.
template <std::derived_from<Asset> T>
void LoadAssetAsync(const std::string& key, Callback<std::shared_ptr<T>> loaded, Callback<> failed = {}) {
  const auto handOver = [key, loaded, failed](const std::shared_ptr<Asset>& asset) {
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) return loaded(std::move(typed));
    Log::Error("\"{}\" is no {}", key, NameOf(typeid(T)));
    Release(key);
    failed();
  };
  LoadAssetAsync(key, Callback<std::shared_ptr<Asset>>(loaded.Owner(), handOver), failed);
}

// Replaces the app scene; `loaded` runs only if that works.
void LoadAsyncScene(const std::string& sceneKey, Callback<> loaded);

}  // namespace AdrResManager
}  // namespace AdrRes
}  // namespace Tolvan
