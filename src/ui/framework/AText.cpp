/*
 * Keeps the full text and passes the label either that or, when it is wider than the limit, a cut
 * copy with the suffix.
 */
#include "ui/framework/AText.h"

#include <cmath>

#include "engine/base/Utf8.h"

namespace Tolvan {

REGISTER_COMPONENT(AText);

void AText::Describe(ClassInfo& info) {
  Label::Describe(info);
  info.Field("MaxWigth", &AText::MaxWigth);
  info.Field("Suffix", &AText::Suffix);
}

void AText::SetText(std::string text) {
  oldStr = std::move(text);
  Label::SetText(IsMaxWidth() ? GetWidthText() + Suffix : oldStr);
}

int AText::WidthOf(char32_t character) const { return static_cast<int>(std::round(Advance(character))); }

int AText::GetTextLength(std::string_view text) const {
  int width = 0;
  for (const char32_t character : DecodeUtf8(text)) width += WidthOf(character);
  return width;
}

std::string AText::GetWidthText() const {
  int room = MaxWigth - GetTextLength(Suffix);
  std::u32string kept;
  for (const char32_t character : DecodeUtf8(oldStr)) {
    // With a limit of 100 and a suffix of 12, room starts at 88; characters of 20 leave 68, 48, 28
    // and 8, and the fifth gives -12, so four are kept.
    room -= WidthOf(character);
    if (room < 0) break;
    kept += character;
  }
  return EncodeUtf8(kept);
}

}  // namespace Tolvan
