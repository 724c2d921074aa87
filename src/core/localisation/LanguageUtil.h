/*
 * Tests text for Chinese characters, among which Japanese kanji count too.
 */
#pragma once

#include <string_view>

namespace Tolvan::LanguageUtil {

bool ContainsChinese(std::string_view text);

}  // namespace Tolvan::LanguageUtil
