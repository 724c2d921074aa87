/*
 * Shares loaded resources between owners and counts their references, with one load per path
 * however many wait for it. Request answers from Cache or lists the waiter in inFlight, and the
 * first waiter for a path starts LoadLocal or LoadRemot. Content from either goes through
 * LoadComplete into the cache and on to the waiters in order. Finish records one reference per
 * answer under its owner, and UnLoad gives back all that the owner has.
 */
#include "core/assets/ResManager.h"

#include <regex>

#include "engine/net/HttpRequest.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace Tolvan {
namespace {

// Counts attempts, not repeats after the first. With the timeout below for each, a URL that never
// answers is given up after about 90 seconds.
constexpr int LoadMax = 3;
constexpr std::chrono::seconds kDownloadTimeout{30};

// Null stands for a failed attempt. A body that is no picture, or one with a side above kMaxSide,
// counts as failed too and is fetched again.
std::shared_ptr<Texture> TextureOf(const HttpRequest::Response& response) {
  if (response.outcome != HttpRequest::Outcome::Success) return nullptr;
  auto pixels = DecodeImageFile(response.body);
  if (!pixels || std::max(pixels->width, pixels->height) > Texture::kMaxSide) return nullptr;
  return std::make_shared<Texture>(std::move(*pixels));
}

}  // namespace

bool ResManager::IsRemote(const std::string& path) {
  static const std::regex RemoteReg("http.?://");
  return std::regex_search(path, RemoteReg);
}

ResManager::ResManager() : Driver(CreateDriver<ResManagerDriver>("ResManagerDriver")) {}

// Only a sprite with a key comes from an atlas: without one, the same path gets the picture's
// extension.
std::string ResManager::AddressOf(const std::string& path, const std::string& key, ResType type) {
  if (type == ResType::Template) return Assets::WithExtension(path, Template::kExtension);
  const bool inAtlas = type == ResType::SpriteAtlas || (type == ResType::Sprite && !key.empty());
  return Assets::WithExtension(path, inAtlas ? SpriteAtlas::kExtension : Picture::kExtension);
}

Node* ResManager::Instantiate(const std::shared_ptr<Asset>& content) {
  const auto* source = dynamic_cast<const Template*>(content.get());
  return source ? &source->Instantiate() : nullptr;
}

std::shared_ptr<Asset> ResManager::SpriteOf(const std::shared_ptr<Asset>& content, const std::string& key) {
  const auto* atlas = dynamic_cast<const SpriteAtlas*>(content.get());
  return atlas ? atlas->GetSprite(key) : nullptr;
}

const ResManager::ResData* ResManager::GetCache(const std::string& path) const {
  const auto entry = Cache.find(path);
  return entry == Cache.end() ? nullptr : entry->second.get();
}

// Cache and inFlight go by path alone, so the address matters only for the request that starts the
// load.
void ResManager::Request(const std::string& path, const std::string& address, Waiter waiter) {
  if (Cache.contains(path)) return Finish(path, waiter);
  const auto [load, isNew] = inFlight.try_emplace(path);
  load->second.push_back(std::move(waiter));
  if (isNew) IsRemote(path) ? LoadRemot(path) : LoadLocal(path, address);
}

void ResManager::LoadLocal(const std::string& path, const std::string& address) {
  Assets::LoadAsync(address, {this, [this, path](std::shared_ptr<Asset> asset) { LoadComplete(path, asset); }});
}

// The URL is taken by value, because the routine outlives the call that starts it and a reference
// could dangle after the first co_await.
Routine ResManager::LoadFromWeb(std::string url) {
  HttpRequest::Options options;
  options.url = url;
  options.timeout = kDownloadTimeout;
  for (int attempt = 0; attempt < LoadMax; ++attempt) {
    const HttpRequest request(options);
    while (!request.IsDone()) co_await NextFrame();
    if (auto texture = TextureOf(request.Result())) co_return LoadComplete(url, std::move(texture));
  }
  Log::Error("Load Remot Resource Error URL ={}", url);
  // The waiters go unanswered, and a later request for this URL starts afresh.
  inFlight.erase(url);
}

void ResManager::LoadComplete(const std::string& path, std::shared_ptr<Asset> content) {
  // The load holds a reference of its own while it answers, so that no callback can free it for the others.
  AddCache(path) = {std::move(content), 1};
  // Waiters are taken off one at a time, since a callback may call UnLoad, which erases from this
  // same list and would upset an iterator.
  for (auto& waiters = inFlight[path]; !waiters.empty();) {
    const Waiter waiter = std::move(waiters.front());
    waiters.pop_front();
    Guarded([&] { Finish(path, waiter); });
  }
  inFlight.erase(path);
  // Gives back the load's own reference: with two waiters answered the count goes from 3 to 2,
  // with none from 1 to 0, and the content is dropped.
  DelRef(path);
}

void ResManager::Finish(const std::string& path, const Waiter& waiter) {
  if (!waiter.handOut) return;
  // Recorded before the callback runs, so that an UnLoad inside it finds this reference.
  AddRefRecord(waiter.owner, path);
  const auto content = Cache.at(path)->Content;  // The callback may unload it.
  waiter.handOut(content);
}

void ResManager::UnLoad(int owner) {
  // The load itself runs on. Its entry stays even with no waiters, so a new request joins it.
  for (auto& [path, waiters] : inFlight)
    std::erase_if(waiters, [&](const Waiter& other) { return other.owner == owner; });
  DelRefRecord(owner);
}

void ResManager::AddRefRecord(int owner, const std::string& path) {
  ++Cache.at(path)->RefCount;
  KeyToCachePathList.emplace(owner, path);
}

void ResManager::DelRefRecord(int owner) {
  while (const auto record = KeyToCachePathList.extract(owner)) DelRef(record.mapped());
}

void ResManager::DelRef(const std::string& path) {
  if (--Cache.at(path)->RefCount <= 0) DelCache(path);
}

ResManager::ResData& ResManager::AddCache(const std::string& path) { return *(Cache[path] = DataPool.Dequeue()); }

// The record is emptied before it is pooled, or it would keep the asset alive until its next use.
void ResManager::DelCache(const std::string& path) {
  auto data = std::move(Cache.extract(path).mapped());
  *data = {};
  DataPool.Enqueue(std::move(data));
}

}  // namespace Tolvan
