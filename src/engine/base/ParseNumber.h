#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

// Nothing unless the whole text is one decimal number that fits a T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Engine
