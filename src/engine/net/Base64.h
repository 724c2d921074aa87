#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Base64 {

std::string Encode(std::string_view bytes);
// White space is passed over. Nothing for a foreign character or wrong padding.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Engine::Base64
