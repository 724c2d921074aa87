/*
 * Decodes the UTF-8 text and stops at the first character from U+4E00 to U+9FA5; empty text gives
 * false.
 */
#include "core/localisation/LanguageUtil.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace Tolvan {

bool LanguageUtil::ContainsChinese(std::string_view text) {
  return std::ranges::any_of(Engine::DecodeUtf8(text), [](char32_t c) { return c >= 0x4e00 && c <= 0x9fa5; });
}

}  // namespace Tolvan
