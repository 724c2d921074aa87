/*
 * Deciphers JSON content and reads texts and integers out of JSON values. Content passes through
 * Base64, then AES, then the parser, and an empty result at one step ends the chain. EncryptString
 * stops at raw bytes, so its result needs Base64 before DecryptString can take it.
 */
#include "core/utils/Encryption.h"

#include <nlohmann/json.hpp>

#include "bridge/AppSettings.h"
#include "engine/base/ParseNumber.h"
#include "engine/net/Base64.h"

namespace Tolvan {

// Built anew for each call, so it takes the key that the settings hold at that moment.
Aes Encryption::CreatRijndael() { return Aes(Service<AppSettings>().aesKey); }

std::string Encryption::EncryptString(std::string_view text) {
  const auto bytes = CreatRijndael().Encrypt(text);
  if (!bytes) Log::Error("cannot encipher: the key must have {} characters", Aes::kKeyLength);
  return bytes.value_or("");
}

std::string Encryption::DecryptString(std::string_view data) {
  const auto bytes = Base64::Decode(data);
  const auto text = bytes ? CreatRijndael().Decrypt(*bytes) : std::nullopt;
  if (!text) Log::Error("cannot decipher: {}", bytes ? "the key is wrong or the data incomplete" : "it is no Base64");
  return text.value_or("");
}

std::shared_ptr<const Json> Utils::ReadJsonDataStr(std::string_view text) {
  const std::string plain = Encryption::DecryptString(text);
  // DecryptString has logged any failure by now, so nothing is added here.
  if (plain.empty()) return nullptr;
  // The `false` turns parse exceptions off; bad text comes back as a discarded value instead.
  auto json = std::make_shared<const Json>(Json::parse(plain, nullptr, false));
  if (!json->is_discarded()) return json;
  Log::Error("the deciphered text is no JSON");
  return nullptr;
}

std::shared_ptr<const Json> Utils::ReadJsonData(const std::string& path) {
  const auto asset = Assets::Load<TextAsset>(path);
  return asset ? ReadJsonData(*asset) : nullptr;
}

std::string Utils::JsonDataToString(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

int Utils::JsonDataToInt32(const Json& value) {
  const std::string text = JsonDataToString(value);
  if (const auto number = ParseNumber<int>(text)) return *number;
  Log::Error("\"{}\" is no integer", text);
  return 0;
}

}  // namespace Tolvan
