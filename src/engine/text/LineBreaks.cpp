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

bool IsHangul(char32_t c) { return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x3131 && c <= 0x318e); }
// The middle dot and the long vowel mark are left out: Chinese borrows the one and the other is no word of its own.
bool IsKana(char32_t c) { return (c >= 0x3041 && c <= 0x309f) || (c >= 0x30a1 && c <= 0x30fa) || c == 0x30fd; }
bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309f; }
bool IsHan(char32_t c) { return c >= 0x4e00 && c <= 0x9fff; }
bool IsAmong(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }

// Where a line may end after `before`, how well it reads by the punctuation and spaces alone.
float CostOfPause(std::u32string_view before) {
  const size_t inked = before.find_last_not_of(' ');
  const char32_t mark = inked == before.npos ? before.back() : before[inked];
  if (IsAmong(mark, U".!?。！？…")) return kAfterSentence;
  if (IsAmong(mark, U",:;、，：；")) return kAfterClause;
  return kBetweenWords;
}

// The phrase ends come from a model that is least sure inside words written in hiragana alone, so there it is better
// to end a line after a particle.
float CostOfPhraseEnd(std::u32string_view before, char32_t next) {
  const float pause = CostOfPause(before);
  const char32_t last = before.back();
  if (pause < kBetweenWords || !IsHiragana(last) || !IsHiragana(next)) return pause;
  return IsAmong(last, U"をはがにでともへやの") ? kBetweenWords : kMaybeInsideWord;
}

std::optional<float> CostBetween(std::u32string_view before, char32_t next) {
  const char32_t last = before.back();
  // Unicode would break between any two syllables, but Korean is read in words.
  if (last != ' ' && (IsHangul(last) || IsHangul(next))) return std::nullopt;
  return CostOfPause(before);
}

}  // namespace

std::vector<std::optional<float>> BreakCosts(std::u32string_view paragraph) {
  [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
  std::vector<std::optional<float>> costs(paragraph.size());
  if (paragraph.empty()) return costs;

  // The rules of Unicode are asked without the marks, so that no line starts with a closing bracket or a small kana
  // even where a phrase does.
  std::u32string words;
  std::vector<size_t> at;
  std::vector<bool> endsPhrase;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (paragraph[i] == kPhraseEnd) {
      if (!endsPhrase.empty()) endsPhrase.back() = true;
      continue;
    }
    words += paragraph[i];
    at.push_back(i);
    endsPhrase.push_back(false);
  }
  if (words.empty()) return costs;
  // Japanese and Chinese have no spaces between words, and their phrases are marked for them instead.
  const bool phrased = std::ranges::any_of(words, [](char32_t c) { return IsKana(c) || IsHan(c); });

  const std::vector<utf32_t> characters(words.begin(), words.end());
  std::string allowed(characters.size(), LINEBREAK_NOBREAK);
  set_linebreaks_utf32(characters.data(), characters.size(), "", allowed.data());
  const std::u32string_view text = words;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (allowed[i] > LINEBREAK_ALLOWBREAK) continue;
    const auto before = text.substr(0, i + 1);
    // Punctuation ends a phrase anyway.
    if (!phrased)
      costs[at[i]] = CostBetween(before, text[i + 1]);
    else if (text[i] == ' ' || CostOfPause(before) < kBetweenWords)
      costs[at[i]] = CostOfPause(before);
    else if (endsPhrase[i])
      costs[at[i]] = CostOfPhraseEnd(before, text[i + 1]);
  }
  costs[at.back()] = 0;
  return costs;
}

}  // namespace Engine
