#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// For each character of a paragraph, how awkward it is to end a line after it, from 0 to about 1; nothing where a line
// must not end.
std::vector<std::optional<float>> BreakCosts(std::u32string_view paragraph);

}  // namespace Engine
