#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Marks where a phrase ends in a language written without spaces: a line may end there, and nowhere else but at a
// space. It takes no room.
inline constexpr char32_t kPhraseEnd = U'\u200b';

// For each character of a paragraph, how awkward it is to end a line after it, from 0 to about 1; nothing where a line
// must not end, and inside a paragraph that has Japanese in it, nothing but at a space or a phrase's end. A phrase end
// counts for the character before it.
std::vector<std::optional<float>> BreakCosts(std::u32string_view paragraph);

}  // namespace Engine
