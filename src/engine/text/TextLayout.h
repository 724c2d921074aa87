#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/RichText.h"

namespace Engine {

class Typeface;

// A text, measured once, that can be broken into lines of any width. All lengths are in ems.
class TextLayout {
 public:
  static constexpr float kLinePitch = 1.3f;
  static constexpr float kLineHeight = 1.1f;
  // From the top of a line; it centres capitals and Chinese characters alike.
  static constexpr float kBaseline = 0.92f;

  struct Glyph {
    char32_t character;
    std::optional<Color> color;
    // From the start of the text, as if it were one line.
    float start, end;
    std::optional<float> breakCost;
  };
  // The glyphs from `first` up to but without `last`, which leaves out the spaces at a break.
  struct Line {
    size_t first, last;
    float width;
  };

  TextLayout() = default;
  TextLayout(const RichText& text, Typeface& face);

  // Into as few lines as there can be, and those as even and as naturally broken as they can be.
  void Wrap(float maxWidth);

  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  const std::vector<Line>& Lines() const { return lines_; }
  Vec2 Size() const;
  // A word was wider than a whole line.
  bool SplitsAWord() const { return splitsAWord_; }

 private:
  Line LineOf(size_t first, size_t last) const;
  void WrapParagraph(const Line& paragraph, float maxWidth);

  std::vector<Glyph> glyphs_;
  std::vector<Line> paragraphs_;
  std::vector<Line> lines_;
  bool splitsAWord_ = false;
};

}  // namespace Engine
