/*
 * Measures a text once and then breaks it into lines for any width. The constructor sets all
 * paragraphs along one running pen, so that LineOf gets the width of a stretch by one subtraction.
 * Wrap starts afresh from `paragraphs_` each time, keeps those that fit and has WrapParagraph find
 * the cheapest breaks for the others.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/LineBreaks.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

// Each outweighs everything below it: whole words first, then few lines, then good looks.
constexpr double kSplitWordCost = 1e6;
constexpr double kLineCost = 1e2;

}  // namespace

TextLayout::TextLayout(const RichText& text, Typeface& face) {
  const std::u32string_view characters = text.characters;
  float pen = 0;
  for (size_t begin = 0; begin < characters.size();) {
    // Without another newline the count is huge, and substr cuts it to what is left.
    const auto paragraph = characters.substr(begin, characters.find('\n', begin) - begin);
    const auto costs = BreakCosts(paragraph);
    const size_t first = glyphs_.size();
    for (size_t i = 0; i < paragraph.size(); ++i) {
      if (paragraph[i] == kPhraseEnd) continue;
      // Tabs and other control characters are set as spaces.
      const char32_t character = std::max(paragraph[i], U' ');
      if (glyphs_.size() > first) pen += face.Kerning(glyphs_.back().character, character);
      glyphs_.push_back({character, text.colors[begin + i], pen, pen + face.Advance(character), costs[i]});
      pen = glyphs_.back().end;
    }
    paragraphs_.push_back(LineOf(first, glyphs_.size()));
    // Skips the newline. An empty paragraph gets a line of its own, but a newline at the very end
    // adds none.
    begin += paragraph.size() + 1;
  }
  lines_ = paragraphs_;
}

TextLayout::Line TextLayout::LineOf(size_t first, size_t last) const {
  while (last > first && glyphs_[last - 1].character == ' ') --last;
  return {first, last, last > first ? glyphs_[last - 1].end - glyphs_[first].start : 0};
}

void TextLayout::Wrap(float maxWidth) {
  lines_.clear();
  splitsAWord_ = false;
  for (const Line& paragraph : paragraphs_) {
    if (paragraph.width <= maxWidth)
      lines_.push_back(paragraph);
    else
      WrapParagraph(paragraph, maxWidth);
  }
}

void TextLayout::WrapParagraph(const Line& paragraph, float maxWidth) {
  // best[i] is the cheapest way to set everything from the paragraph's i-th glyph on.
  struct Choice {
    double cost = std::numeric_limits<double>::infinity();
    size_t next = 0;
  };
  const size_t count = paragraph.last - paragraph.first;
  const auto line = [&](size_t from, size_t to) { return LineOf(paragraph.first + from, paragraph.first + to); };
  // The end needs its own case: BreakCosts makes the paragraph's last character free, but that may
  // be a space that LineOf trimmed.
  const auto breakCost = [&](size_t at) { return at == count ? 0.f : glyphs_[paragraph.first + at - 1].breakCost; };

  std::vector<Choice> best(count + 1);
  best[count].cost = 0;
  // Backwards, so that best[to] is final before a line that ends there is weighed.
  for (size_t from = count; from-- > 0;) {
    for (size_t to = from + 1; to <= count; ++to) {
      const double slack = 1 - line(from, to).width / maxWidth;
      // A single glyph is kept even if it is too wide, or a narrow width would leave no way on.
      if (slack < 0 && to > from + 1) break;
      // A line three quarters full that ends between words adds 100 + 0.0625 + 0.16.
      const double cost = kLineCost + slack * slack + breakCost(to).value_or(kSplitWordCost) + best[to].cost;
      if (cost < best[from].cost) best[from] = {cost, to};
    }
  }
  for (size_t from = 0; from < count; from = best[from].next) {
    lines_.push_back(line(from, best[from].next));
    splitsAWord_ |= !breakCost(best[from].next);
  }
}

Vec2 TextLayout::Size() const {
  if (lines_.empty()) return {};
  // Three lines are 1.1 + 2 * 1.3 = 3.7 ems high.
  return {std::ranges::max(lines_, {}, &Line::width).width,
          kLineHeight + kLinePitch * static_cast<float>(lines_.size() - 1)};
}

}  // namespace Engine
