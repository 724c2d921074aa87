#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "pack/Content.h"
#include "pack/Output.h"

namespace Pack {

inline constexpr std::array<const char*, 4> kLanguages{"en", "tw", "kr", "jp"};
// The texts of a level that the level table points at.
inline constexpr std::array<std::string_view, 5> kLevelTexts{"title", "question", "closing", "tip", "answer"};

// Checks every text, and gathers the string table.
class Texts {
 public:
  // `phrases` is the script that marks where Japanese lines may break.
  Texts(const Content& content, const std::filesystem::path& phrases, Problems& problems);

  // The key in the string table of the text that `t:name` means at `source`. Throws if there is none.
  std::string Require(std::string_view name, Source source);
  void Write(Output& output) const;
  // As the game gets it, Japanese with its phrases marked. Empty if the text lacks that language, which has been
  // reported.
  std::string In(const char* language, const Value& text) const;

 private:
  const Content& content_;
  std::map<std::string, const Value*, std::less<>> table_;
  std::map<std::string, std::string, std::less<>> japanese_;
};

}  // namespace Pack
