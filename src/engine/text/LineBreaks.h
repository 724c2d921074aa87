#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Marks where a phrase ends in a language written without spaces. It takes no room.
inline constexpr char32_t kPhraseEnd = U'\u200b';

// For each character of a paragraph, how awkward it is to end a line after it, from 0 to about 1; nothing where a line
// must not end. A paragraph with Japanese or Chinese in it ends a line only after punctuation, at a space or where a
// phrase ends, which counts for the character before the mark.
std::vector<std::optional<float>> BreakCosts(std::u32string_view paragraph);

}  // namespace Engine
