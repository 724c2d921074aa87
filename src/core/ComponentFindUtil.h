#pragma once

#include <string>

#include "core/Prelude.h"

// Lookups by path that remember what they found, until an AComponent on the root is destroyed.
namespace Tolvan::ComponentFindUtil {

// Null when nothing is stored, or what was stored is gone.
Object* GetCache(const std::string& path, const Node& root);
// Never replaces an entry.
void SetCache(const std::string& path, const Node& root, Object& object);
void Destroy(const Node& root);

// The node at that path, or its component T; null if there is none.
template <class T = Node>
T* Find(const std::string& path, const Node& root) {
  if (T* cached = dynamic_cast<T*>(GetCache(path, root))) return cached;
  T* found = nullptr;
  if constexpr (std::is_same_v<T, Node>)
    found = root.Find(path);
  else
    found = root.Find<T>(path);
  if (found) SetCache(path, root, *found);
  return found;
}

}  // namespace Tolvan::ComponentFindUtil
