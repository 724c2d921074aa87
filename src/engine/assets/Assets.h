#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace Engine {

// Something loaded from the asset folder and shared while anyone holds it. A subclass has a `kExtension`, a
// constructor that takes the file's bytes and throws if they are malformed, and a REGISTER_ASSET line.
class Asset : public Object {
 public:
  // With its extension; empty for an asset that was made in code.
  const std::string& Address() const { return address_; }

 private:
  friend class AssetStore;
  std::string address_;
};

// A file as it stands: configuration tables and the like.
class TextAsset final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";
  explicit TextAsset(std::string bytes) : text(std::move(bytes)) {}
  const std::string text;
};

// An address is a path below the asset folder; one that leaves it is refused. The typed calls add the type's extension
// where the address lacks it, so "Audio/click2" will do.
namespace Assets {

// By default the folder "assets" beside the program.
void SetRoot(const std::string& folder);
bool Exists(const std::string& address);

// Throw an Error that names the address.
std::shared_ptr<Asset> RequireAny(const std::string& address);
std::string WithExtension(const std::string& address, std::string_view extension);
template <class T>
std::shared_ptr<T> Require(const std::string& address) {
  return std::static_pointer_cast<T>(RequireAny(WithExtension(address, T::kExtension)));
}

// Log one line and give null.
std::shared_ptr<Asset> LoadAny(const std::string& address);
template <class T>
std::shared_ptr<T> Load(const std::string& address) {
  return std::static_pointer_cast<T>(LoadAny(WithExtension(address, T::kExtension)));
}
// Like LoadAny, but answers in a later frame.
void LoadAsync(const std::string& address, Callback<std::shared_ptr<Asset>> done);
bool IsLoading();

using Parser = std::shared_ptr<Asset> (*)(std::string bytes);
bool RegisterType(std::string_view extension, Parser parser);

}  // namespace Assets
}  // namespace Engine

#define REGISTER_ASSET(Class)                                                             \
  [[maybe_unused]] static const bool kRegistered##Class = ::Engine::Assets::RegisterType( \
      Class::kExtension,                                                                  \
      [](std::string bytes) -> std::shared_ptr<::Engine::Asset> { return std::make_shared<Class>(std::move(bytes)); })
