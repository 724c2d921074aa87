/*
 * Checks Base64 and AES against fixed pairs, and that bad input yields an empty result instead of
 * an exception.
 */
#include <gtest/gtest.h>

#include "engine/net/Aes.h"
#include "engine/net/Base64.h"

namespace Engine {
namespace {

TEST(CipherTest, Base64HandlesEveryPaddingAndRefusesTheRest) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\0", 2), "/wA="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    // Blanks and line ends around the text are ignored.
    EXPECT_EQ(Base64::Decode(" " + text + "\r\n"), bytes);
  }
  // In turn: missing padding, too few digits for a byte, padding alone, a digit after padding,
  // text after the end, and a character outside the alphabet.
  for (const char* text : {"Zg", "Z===", "====", "Zg=v", "Zg==Zg==", "Zm9-"})
    EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(CipherTest, AesAgreesWithTheOpensslCommandAndRefusesDamage) {
  const Aes aes("01234567890123456789012345678901");
  const std::string plain = R"({"a":"字"})", veiled = Base64::Decode("0OkcGo/M5UwF43HlsTrudg==").value();
  EXPECT_EQ(aes.Encrypt(plain), veiled);
  EXPECT_EQ(aes.Decrypt(veiled), plain);
  EXPECT_FALSE(aes.Decrypt(""));
  // One byte short of the 16 that make a block.
  EXPECT_FALSE(aes.Decrypt(veiled.substr(1)));
  EXPECT_FALSE(Aes(std::string(32, 'x')).Decrypt(veiled));
  EXPECT_FALSE(Aes("short").Encrypt(plain));
}

}  // namespace
}  // namespace Engine
