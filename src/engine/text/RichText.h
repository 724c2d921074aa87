#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

// Characters, each with the colour that a tag gave it.
struct RichText {
  static RichText Plain(std::string_view text);
  // Takes out "<#rrggbb>", "<color=...>" and the "</color>" that closes one; they nest. "<sprite=2>" is a golden
  // star. All else is text.
  static RichText Parse(std::string_view text);

  std::u32string characters;
  std::vector<std::optional<Color>> colors;
};

}  // namespace Engine
