/*
 * Forwards typed reads and writes to the Preferences service, which is looked up anew on each
 * call; no value is cached here. A getter can't tell a stored 0 or empty text from a missing key,
 * so callers must not take either as proof that something was saved.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/platform/Preferences.h"

// The preference store, where a missing key reads as 0 or the empty text.
namespace Tolvan::LocalStorageUtil {

inline int GetCacheInt(std::string_view key) { return Service<Preferences>().GetInt(key); }
inline void SetCacheInt(std::string_view key, int value) { Service<Preferences>().SetInt(key, value); }
inline float GetCacheFloat(std::string_view key) { return Service<Preferences>().GetFloat(key); }
inline void SetCacheFloat(std::string_view key, float value) { Service<Preferences>().SetFloat(key, value); }
inline std::string GetCacheStr(std::string_view key) { return Service<Preferences>().GetString(key); }
inline void SetCacheStr(std::string_view key, const std::string& value) {
  Service<Preferences>().SetString(key, value);
}
inline void DeleteCache(std::string_view key) { Service<Preferences>().DeleteKey(key); }

}  // namespace Tolvan::LocalStorageUtil
