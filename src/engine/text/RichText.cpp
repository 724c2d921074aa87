/*
 * Splits marked-up text into characters and an equally long list of colours. Parse walks the text
 * once with a stack of open colours, the top of which applies to each character, and ApplyTag
 * pushes and pops it. In "a<#ff0000>b</color>c" only the b gets a colour.
 */
#include "engine/text/RichText.h"

#include "engine/base/Utf8.h"

namespace Engine {
namespace {

constexpr std::u32string_view kStarTag = U"<sprite=2>";

// False for what is no colour tag.
bool ApplyTag(std::string_view tag, std::vector<Color>& open) {
  constexpr std::string_view kPrefix = "color=";
  // With no colour open, a closing tag falls through to the `return false` and stays in the text.
  if (tag == "/color" && !open.empty()) {
    open.pop_back();
    return true;
  }
  if (tag.starts_with(kPrefix))
    tag.remove_prefix(kPrefix.size());
  else if (!tag.starts_with('#'))
    return false;
  const auto color = Color::Parse(tag);
  if (color) open.push_back(*color);
  return color.has_value();
}

}  // namespace

RichText RichText::Plain(std::string_view text) {
  RichText plain{DecodeUtf8(text)};
  plain.colors.resize(plain.characters.size());
  return plain;
}

RichText RichText::Parse(std::string_view text) {
  const std::u32string source = DecodeUtf8(text);
  RichText rich;
  std::vector<Color> open;
  for (size_t i = 0; i < source.size(); ++i) {
    const size_t end = source[i] == '<' ? source.find('>', i) : source.npos;
    if (source.compare(i, kStarTag.size(), kStarTag) == 0) {
      rich.characters += U'★';
      rich.colors.push_back(Color::Parse("sun"));
      // The tag holds its own '>', so `end` was found; the loop's ++i then steps past it.
      i = end;
      continue;
    }
    if (end != source.npos && ApplyTag(EncodeUtf8(source.substr(i + 1, end - i - 1)), open)) {
      i = end;
      continue;
    }
    rich.characters += source[i];
    rich.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
  }
  return rich;
}

}  // namespace Engine
