#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// AES-256 in ECB mode with PKCS7 padding. That veils packed content; it is no protection for secrets.
class Aes {
 public:
  static constexpr size_t kKeyLength = 32;
  explicit Aes(std::string key) : key_(std::move(key)) {}

  // Nothing when the key has another length, or when what is deciphered is not padded as it should be.
  std::optional<std::string> Encrypt(std::string_view bytes) const { return Run(bytes, true); }
  std::optional<std::string> Decrypt(std::string_view bytes) const { return Run(bytes, false); }

 private:
  std::optional<std::string> Run(std::string_view input, bool encrypt) const;

  std::string key_;
};

}  // namespace Engine
