/*
 * Converts between bytes and Base64 with OpenSSL's block functions, checking text before it is
 * decoded.
 */
#include "engine/net/Base64.h"

#include <openssl/evp.h>

#include <cctype>

#include "engine/net/Bytes.h"

namespace Engine::Base64 {

std::string Encode(std::string_view bytes) {
  // EVP_EncodeBlock also writes a closing NUL: 4 bytes need 8 characters and that one, and the
  // resize cuts it off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text.data()), Bytes(bytes.data()), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
  // OpenSSL reads "=" as zero bits wherever it stands, and drops some foreign characters at the end.
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t digits = std::min(packed.find_first_not_of(kDigits), packed.size());
  const size_t padding = packed.size() - digits;
  // What follows the digits may only be one or two "=": "TQ==" has 2 digits and a padding of 2.
  if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos)
    return std::nullopt;

  std::string bytes(packed.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Bytes(bytes.data()), Bytes(packed.data()), static_cast<int>(packed.size()));
  // Each "=" was decoded to a zero byte: "TQ==" gives 3 bytes, of which 1 stays.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace Engine::Base64
