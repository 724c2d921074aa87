/*
 * Serves assets by address with one load running at a time, and counts the holders of each
 * address. Load answers at once from mDicCache, or files the request in mDicLoadedCallBack and
 * queues its address in mListWait. OnComplete takes the front address off the queue, hands the
 * asset to those who waited and starts the next load. The functions of AdrResManager are a thin
 * layer over this one loader.
 */
#include "core/assets/AdrResManager.h"

#include <deque>
#include <map>

#include "core/Singleton.h"

namespace Tolvan {
namespace {

enum class AdrLoadType { None, Loading };

struct AdrResInfo {
  int ResCount = 0;
  std::shared_ptr<Asset> Handle;
};

struct Request {
  Callback<std::shared_ptr<Asset>> loaded;
  Callback<> failed;
};

class AdrLoader : public Singleton<AdrLoader> {
 public:
  void Load(const std::string& key, Request request) {
    if (const auto held = mDicCache.find(key); held != mDicCache.end()) {
      // Nobody is left to receive the asset or to release it later, so the count must not rise.
      if (!request.loaded) return;
      ++held->second.ResCount;
      request.loaded(held->second.Handle);
      return;
    }
    // Further requests for a waiting address join its list, so three requests cost one load.
    if (!mDicLoadedCallBack.contains(key)) mListWait.push_back(key);
    mDicLoadedCallBack[key].push_back(std::move(request));
    // An idle loader had an empty queue, so this key is now at its front, where OnComplete looks
    // for it.
    if (mAdrLoadType == AdrLoadType::None) Func_LoadAsync(key);
  }

  void Release(const std::string& key) {
    const auto held = mDicCache.find(key);
    if (held != mDicCache.end() && --held->second.ResCount <= 0) mDicCache.erase(held);
  }

  std::map<std::string, AdrResInfo> mDicCache;

 private:
  void Func_LoadAsync(const std::string& key) {
    mAdrLoadType = AdrLoadType::Loading;
    Assets::LoadAsync(key, {this, &AdrLoader::OnComplete});
  }

  // The address leaves the books before anyone is called, since callers may release it or ask for it again.
  void OnComplete(const std::shared_ptr<Asset>& asset) {
    const std::string key = std::move(mListWait.front());
    mListWait.pop_front();
    const auto requests = std::move(mDicLoadedCallBack.extract(key).mapped());
    // A failed load has been logged, with its address and why, where it failed.
    if (asset) mDicCache[key] = {static_cast<int>(requests.size()), asset};

    // The count already covers every request, so a callback that releases at once cannot drop the
    // asset for the rest: of 3, 2 remain.
    for (const Request& request : requests) {
      if (!asset)
        Guarded(request.failed);
      else if (request.loaded)
        Guarded([&] { request.loaded(asset); });
      else
        Release(key);
    }

    // Until here the state was Loading, so requests made by the callbacks were only queued.
    mAdrLoadType = AdrLoadType::None;
    if (!mListWait.empty()) Func_LoadAsync(mListWait.front());
  }

  AdrLoadType mAdrLoadType = AdrLoadType::None;
  // The first is in flight.
  std::deque<std::string> mListWait;
  std::map<std::string, std::vector<Request>> mDicLoadedCallBack;
};

}  // namespace

void AdrResManager::LoadAssetAsync(const std::string& key, Callback<std::shared_ptr<Asset>> loaded, Callback<> failed) {
  // Once the world is ending the request is dropped, and neither callback runs.
  if (!World::Current().IsEnding()) AdrLoader::instance().Load(key, {std::move(loaded), std::move(failed)});
}

void AdrResManager::Release(const std::string& key) {
  if (auto* loader = AdrLoader::Existing()) loader->Release(key);
}

int AdrResManager::HolderCount(const std::string& key) {
  const auto& cache = AdrLoader::instance().mDicCache;
  return cache.contains(key) ? cache.at(key).ResCount : 0;
}

void AdrResManager::LoadAsyncScene(const std::string& sceneKey, Callback<> loaded) {
  const auto onSceneComplete = [sceneKey, loaded](bool succeeded) {
    if (succeeded)
      loaded();
    else
      Log::Error("Can't Load Scene,Please check key {0} ", sceneKey);
  };
  World::Current().LoadScene(sceneKey, {&AdrLoader::instance(), onSceneComplete});
}

}  // namespace Tolvan
