#include "engine/text/LineBreaks.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

constexpr float kAfterSentence = 0;
constexpr float kAfterClause = 0.04f;
constexpr float kBetweenWords = 0.16f;
constexpr float kMaybeInsideWord = 0.4f;
constexpr float kInsideWord = 0.8f;

bool IsHangul(char32_t c) { return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x3131 && c <= 0x318e); }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309f; }
bool IsKatakana(char32_t c) { return c >= 0x30a1 && c <= 0x30ff; }
bool IsHan(char32_t c) { return c >= 0x4e00 && c <= 0x9fff; }
bool IsAmong(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }

std::optional<float> CostBetween(std::u32string_view before, char32_t next) {
  const char32_t last = before.back();
  // Unicode would break between any two syllables, but Korean is read in words.
  if (last != ' ' && (IsHangul(last) || IsHangul(next))) return std::nullopt;

  const size_t inked = before.find_last_not_of(' ');
  const char32_t mark = inked == before.npos ? last : before[inked];
  if (IsAmong(mark, U".!?。！？…")) return kAfterSentence;
  if (IsAmong(mark, U",:;、，：；")) return kAfterClause;
  if (last == ' ') return kBetweenWords;

  // Without spaces, the scripts hint at the words: a Japanese phrase ends in hiragana, mostly a particle.
  if (IsHiragana(next))
    return last == U'を' ? kBetweenWords : IsAmong(last, U"はがにでともの") ? kMaybeInsideWord : kInsideWord;
  if (IsKatakana(last) && IsKatakana(next) && last != U'・') return std::nullopt;
  if (IsAmong(last, U"おご")) return kInsideWord;
  if (IsHan(last) && IsHan(next)) return IsAmong(last, U"的了") ? kBetweenWords : kMaybeInsideWord;
  return kBetweenWords;
}

}  // namespace

std::vector<std::optional<float>> BreakCosts(std::u32string_view paragraph) {
  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  std::vector<std::optional<float>> costs(paragraph.size());
  if (paragraph.empty()) return costs;

  const std::vector<utf32_t> characters(paragraph.begin(), paragraph.end());
  std::string allowed(characters.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(characters.data(), characters.size(), "", allowed.data());
  for (size_t i = 0; i + 1 < paragraph.size(); ++i)
    if (allowed[i] <= LINEBREAK_ALLOWBREAK) costs[i] = CostBetween(paragraph.substr(0, i + 1), paragraph[i + 1]);
  costs.back() = 0;
  return costs;
}

}  // namespace Engine
