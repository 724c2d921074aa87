/*
 * Converts between UTF-8 and code points. Neither direction fails: what is malformed or no valid
 * scalar becomes the replacement character.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

int EncodedLength(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
bool IsScalar(char32_t c) { return c < 0xd800 || (c > 0xdfff && c <= 0x10ffff); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the length: 0xE2 has three, and the mask 0x7f >> 3 keeps its low
    // four bits, 2.
    const int length = std::countl_one(lead);
    if (length == 0) {
      characters += lead;
      continue;
    }
    char32_t c = lead & 0x7f >> length;
    int taken = 1;
    for (; taken < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++taken) c = c << 6 | (text[i++] & 0x3f);
    // Refuses stray continuation bytes, cut-off sequences, overlong forms and surrogates. C0 80
    // decodes to 0, which needs one byte and not two.
    const bool sound = length > 1 && taken == length && EncodedLength(c) == length && IsScalar(c);
    characters += sound ? c : kReplacement;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t c : characters) {
    if (!IsScalar(c)) c = kReplacement;
    int following = EncodedLength(c) - 1;
    // The cast keeps the low byte of the shifted marker: for U+20AC two bytes follow, giving E0 |
    // 2 = E2.
    text += static_cast<char>(following == 0 ? c : 0xff80 >> following | c >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (c >> 6 * following & 0x3f));
  }
  return text;
}

}  // namespace Engine
