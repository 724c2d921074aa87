#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Pack {

// Of each text, the same with its phrases marked.
using MarkedTexts = std::map<std::string, std::string, std::less<>>;
// The languages whose lines should end only between phrases.
inline constexpr std::array<const char*, 2> kPhrasedLanguages{"jp", "tw"};

// Japanese and Chinese are written without spaces; a line there should end only between phrases. This marks each
// boundary with a zero-width space, which the game's line breaker reads. `texts` are by language, one of
// kPhrasedLanguages. Throws if the marker cannot run.
std::map<std::string, MarkedTexts, std::less<>> MarkPhrases(
    const std::map<std::string, std::vector<std::string>>& texts, const std::filesystem::path& script);

}  // namespace Pack
