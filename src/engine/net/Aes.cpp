/*
 * Encrypts or decrypts a whole string with AES-256 in ECB mode through OpenSSL, and gives nothing
 * if the key length is wrong or a step fails.
 */
#include "engine/net/Aes.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/net/Bytes.h"

namespace Engine {

std::optional<std::string> Aes::Run(std::string_view input, bool encrypt) const {
  if (key_.size() != kKeyLength) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding makes the encrypted text longer, by a whole block when the input fills its last one:
  // 16 bytes become 32.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0, tail = 0;
  if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(key_.data()), nullptr, encrypt) ||
      !EVP_CipherUpdate(cipher.get(), Bytes(output.data()), &body, Bytes(input.data()),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), Bytes(output.data()) + body, &tail))
    return std::nullopt;
  output.resize(body + tail);
  return output;
}

}  // namespace Engine
