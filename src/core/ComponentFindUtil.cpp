/*
 * Stores found objects by the root's id and then by path, so erasing one root's entry forgets all
 * its lookups.
 */
#include "core/ComponentFindUtil.h"

#include <map>

#include "core/Singleton.h"

namespace Tolvan {
namespace {

struct FindCache : Singleton<FindCache> {
  // Holds Refs and not raw pointers, so an object that is gone reads as null.
  std::map<int, std::map<std::string, Ref<Object>>> cacheDic;
};

}  // namespace

Object* ComponentFindUtil::GetCache(const std::string& path, const Node& root) {
  const auto& cacheDic = FindCache::instance().cacheDic;
  const auto paths = cacheDic.find(root.Id());
  if (paths == cacheDic.end()) return nullptr;
  const auto entry = paths->second.find(path);
  return entry == paths->second.end() ? nullptr : entry->second.Get();
}

void ComponentFindUtil::SetCache(const std::string& path, const Node& root, Object& object) {
  FindCache::instance().cacheDic[root.Id()].emplace(path, object);
}

void ComponentFindUtil::Destroy(const Node& root) {
  // Existing() keeps clean-up from creating the cache just to erase from it.
  if (auto* cache = FindCache::Existing()) cache->cacheDic.erase(root.Id());
}

}  // namespace Tolvan
