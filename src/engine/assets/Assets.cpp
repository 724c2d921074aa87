/*
 * Loads files from below a root folder and shares the results by address. The AssetStore service
 * remembers assets by weak pointer, so one still in use is handed out again and others are read
 * anew. The parser is chosen by extension from a table that REGISTER_ASSET lines fill. RequireAny
 * throws, LoadAny wraps it to give null, and LoadAsync queues a LoadAny for a later Messages
 * phase.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::map<std::string, Assets::Parser, std::less<>>& Parsers() {
  // Built on first call, because REGISTER_ASSET lines run during static initialization, in no
  // fixed order between source files.
  static std::map<std::string, Assets::Parser, std::less<>> parsers;
  return parsers;
}

// Refuses absolute paths, embedded null characters and any part that is "..", even where the path
// would end up inside: "a/../b" fails, while "a/..b" passes. It looks at the text alone, not at
// the disk.
bool StaysBelowRoot(const fs::path& address) {
  return address.is_relative() && address.native().find('\0') == std::string::npos &&
         std::ranges::none_of(address, [](const fs::path& part) { return part == ".."; });
}

}  // namespace

class AssetStore : public Object {
 public:
  AssetStore() { World::Current().On(Phase::Messages, {this, &AssetStore::AnswerRequests}); }

  std::shared_ptr<Asset> Get(const std::string& address) {
    if (const auto known = held_.find(address); known != held_.end())
      if (auto asset = known->second.lock()) return asset;
    try {
      auto asset = Parse(address);
      asset->address_ = address;
      // Entries whose asset has been released are cleared at each successful load, which keeps the
      // map from growing with old addresses.
      std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
      held_[address] = asset;
      return asset;
    } catch (const std::exception& error) {
      // Whatever went wrong inside, the caller gets an Error that names the address.
      throw Error("cannot load \"{}\": {}", address, error.what());
    }
  }

  fs::path root = ProgramFolder() / "assets";
  std::vector<std::pair<std::string, Callback<std::shared_ptr<Asset>>>> requests;

 private:
  std::shared_ptr<Asset> Parse(const fs::path& address) const {
    if (!StaysBelowRoot(address)) throw Error("the address leaves the asset folder");
    // The match is exact, including the dot and upper or lower case.
    const auto parser = Parsers().find(address.extension().native());
    if (parser == Parsers().end()) throw Error("unknown kind of asset");
    auto bytes = ReadFile(root / address);
    if (!bytes) throw Error("no such asset");
    return parser->second(std::move(*bytes));
  }

  void AnswerRequests() {
    // The queue is emptied first, so a callback may request more without disturbing this loop;
    // those wait for the next round. A request without a callback is dropped unloaded.
    for (const auto& request : std::exchange(requests, {}))
      if (request.second) Guarded([&] { request.second(Assets::LoadAny(request.first)); });
  }

  std::map<std::string, std::weak_ptr<Asset>> held_;
};

REGISTER_ASSET(TextAsset);

void Assets::SetRoot(const std::string& folder) { Service<AssetStore>().root = folder; }

bool Assets::Exists(const std::string& address) {
  std::error_code ignored;
  // The error_code overload turns a file system error into false instead of an exception.
  return StaysBelowRoot(address) && fs::is_regular_file(Service<AssetStore>().root / address, ignored);
}

std::string Assets::WithExtension(const std::string& address, std::string_view extension) {
  return address.ends_with(extension) ? address : address + std::string(extension);
}

std::shared_ptr<Asset> Assets::RequireAny(const std::string& address) { return Service<AssetStore>().Get(address); }

std::shared_ptr<Asset> Assets::LoadAny(const std::string& address) {
  std::shared_ptr<Asset> asset;
  // If loading throws, the assignment does not happen and the result stays null.
  Guarded([&] { asset = RequireAny(address); });
  return asset;
}

void Assets::LoadAsync(const std::string& address, Callback<std::shared_ptr<Asset>> done) {
  Service<AssetStore>().requests.emplace_back(address, std::move(done));
}

bool Assets::IsLoading() { return !Service<AssetStore>().requests.empty(); }

bool Assets::RegisterType(std::string_view extension, Parser parser) {
  // emplace does not replace: a second parser for an extension is ignored and gives false.
  return Parsers().emplace(extension, parser).second;
}

}  // namespace Engine
