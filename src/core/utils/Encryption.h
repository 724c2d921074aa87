#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/save/RecordJson.h"
#include "engine/net/Aes.h"

// Enciphered content, under the key of the app's settings. Whatever fails is logged and gives an empty result.
namespace Tolvan {
namespace Encryption {

Aes CreatRijndael();
// To raw bytes.
std::string EncryptString(std::string_view text);
// From Base64.
std::string DecryptString(std::string_view data);

}  // namespace Encryption

namespace Utils {

std::shared_ptr<const Json> ReadJsonDataStr(std::string_view text);
inline std::shared_ptr<const Json> ReadJsonData(const TextAsset& asset) { return ReadJsonDataStr(asset.text); }
std::shared_ptr<const Json> ReadJsonData(const std::string& path);

// Onto a new T, through its `Fields()`.
template <class T>
std::unique_ptr<T> ReadJsonData(const std::string& path) {
  const auto json = ReadJsonData(path);
  if (!json) return nullptr;
  auto record = std::make_unique<T>();
  for (const JsonPlace& place : RecordJson::Read(*json, record->Fields()))
    Log::Error("in \"{}\", \"{}\" has the wrong type", path, RecordJson::NameOf(place));
  return record;
}

// A string without its quotes; anything else as JSON.
std::string JsonDataToString(const Json& value);
int JsonDataToInt32(const Json& value);

}  // namespace Utils
}  // namespace Tolvan
