#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "pack/Content.h"
#include "pack/Output.h"
#include "pack/Phrases.h"

namespace Pack {

inline constexpr std::array<const char*, 4> kLanguages{"en", "tw", "kr", "jp"};
// The texts of a level that the level table points at.
inline constexpr std::array<std::string_view, 5> kLevelTexts{"title", "question", "closing", "tip", "answer"};

// Checks every text, and gathers the string table.
class Texts {
 public:
  // `phrases` is the script that marks where Japanese and Chinese lines may break.
  Texts(const Content& content, const std::filesystem::path& phrases, Problems& problems);

  // The key in the string table of the text that `t:name` means at `source`. Throws if there is none.
  std::string Require(std::string_view name, Source source);
  void Write(Output& output) const;
  // As the game gets it, Japanese and Chinese with their phrases marked. Empty if the text lacks that language, which
  // has been reported.
  std::string In(const char* language, const Value& text) const;

 private:
  const Content& content_;
  std::map<std::string, const Value*, std::less<>> table_;
  // By language, of kPhrasedLanguages.
  std::map<std::string, MarkedTexts, std::less<>> phrased_;
};

}  // namespace Pack
