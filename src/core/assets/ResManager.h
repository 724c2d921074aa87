#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/MyQueue.h"
#include "core/Singleton.h"

namespace Tolvan {

// How a resource is handed out. A sprite is the picture itself or, with a key, the one of that name in an atlas; a
// picture from the web is always a Texture; a template comes as a new instance.
enum class ResType { Sprite, SpriteAtlas, Template, Texture };

// Runs the downloads.
class ResManagerDriver final : public Component {};

// Loads built-in resources by path and pictures by URL, and shares them between owners, who are any ints. Requests
// for a path that is on its way wait for that one load.
class ResManager : public Singleton<ResManager> {
 public:
  template <class T>
  using Receiver = Callback<std::conditional_t<std::is_same_v<T, Node>, Node*, std::shared_ptr<T>>>;

  static bool IsRemote(const std::string& path);

  ResManager();

  // T is Node for a template, else the asset's type. `cb` runs inside the call for a cached path. It gets null for a
  // missing resource, and never runs for a URL that keeps failing.
  template <class T>
  void Load(const std::string& path, const std::string& key, int owner, Receiver<T> cb, ResType type) {
    const auto handOut = [key, type, cb](const std::shared_ptr<Asset>& content) {
      if (!cb) return;
      if constexpr (std::is_same_v<T, Node>)
        cb(Instantiate(content));
      else
        cb(std::dynamic_pointer_cast<T>(type == ResType::Sprite && !key.empty() ? SpriteOf(content, key) : content));
    };
    Request(path, AddressOf(path, key, type), {owner, {cb ? cb.Owner() : this, handOut}});
  }
  template <class T>
  void Load(const std::string& path, int owner, Receiver<T> cb, ResType type) {
    Load<T>(path, {}, owner, std::move(cb), type);
  }
  // Gives up all that the owner has loaded or is waiting for.
  void UnLoad(int owner);

  struct ResData {
    std::shared_ptr<Asset> Content;
    int RefCount = 0;
  };
  // Null unless the path is loaded and held.
  const ResData* GetCache(const std::string& path) const;

 private:
  struct Waiter {
    int owner;
    Callback<const std::shared_ptr<Asset>&> handOut;
  };

  static std::string AddressOf(const std::string& path, const std::string& key, ResType type);
  static Node* Instantiate(const std::shared_ptr<Asset>& content);
  static std::shared_ptr<Asset> SpriteOf(const std::shared_ptr<Asset>& content, const std::string& key);

  void Request(const std::string& path, const std::string& address, Waiter waiter);
  void LoadLocal(const std::string& path, const std::string& address);
  void LoadRemot(const std::string& url) { Driver->RunRoutine(LoadFromWeb(url)); }
  Routine LoadFromWeb(std::string url);
  void LoadComplete(const std::string& path, std::shared_ptr<Asset> content);
  void Finish(const std::string& path, const Waiter& waiter);
  ResData& AddCache(const std::string& path);
  void DelCache(const std::string& path);
  void AddRefRecord(int owner, const std::string& path);
  void DelRefRecord(int owner);
  void DelRef(const std::string& path);

  Ref<ResManagerDriver> Driver;
  MyQueue<ResData> DataPool;
  std::map<std::string, std::unique_ptr<ResData>> Cache;
  // One entry for each request that was answered.
  std::multimap<int, std::string> KeyToCachePathList;
  std::map<std::string, std::deque<Waiter>> inFlight;
};

}  // namespace Tolvan
