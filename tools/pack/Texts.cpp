/*
 * Gathers the texts from the content into a string table and writes one JSON file for each
 * language. The constructor checks the texts, fills the table and has the phrases marked in one
 * go. Require can still add a level's texts to the table, so Write has to come after the last
 * Require.
 */
#include "pack/Texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "pack/Phrases.h"

namespace Pack {
namespace {

// The name "start" stays "start" in ui/texts/, but becomes "12.start" in level 12, and elsewhere
// gets the folder in front. So two levels can use the same name.
std::string KeyOf(const ContentFile& file, std::string_view name) {
  if (file.path.starts_with("ui/texts/")) return std::string(name);
  const auto level = LevelOf(file.path);
  return fmt::format("{}.{}", level.empty() ? FolderOf(file.path) : level, name);
}

// As written in the content.
std::string Written(const char* language, const Value& text) {
  const Value* member = text.Find(language);
  return member ? member->text : "";
}

// In {en: Well, yes} the comma ends the text and "yes" becomes a key of its own, which is what the
// hint about quotes is for.
void Check(const Value& text) {
  for (const Value& member : text.Members())
    if (std::ranges::find(kLanguages, member.key) == kLanguages.end())
      throw Problem(member.source, "unknown language \"{}\" (inside braces, a text with a comma needs quotes)",
                    member.key);
  for (const char* language : kLanguages)
    if (Written(language, text).empty())
      throw Problem(text.source, "the text \"{}\" is missing in {}", text.key, language);
}

}  // namespace

Texts::Texts(const Content& content, const std::filesystem::path& phrases, Problems& problems) : content_(content) {
  std::map<std::string, std::vector<std::string>> phrased;
  for (const ContentFile* file : content.All(Role::Texts))
    for (const Value& text : file->yaml.items) {
      problems.Attempt([&] { Check(text); });
      for (const char* language : kPhrasedLanguages) phrased[language].push_back(Written(language, text));
      // The level table has these; they join the string table only when a template asks for them.
      if (!LevelOf(file->path).empty() && std::ranges::count(kLevelTexts, text.key)) continue;
      // The table points into the content, which must therefore outlive it unchanged. The first
      // text with a key stays, and a later one is only reported.
      const auto [entry, isNew] = table_.emplace(KeyOf(*file, text.key), &text);
      if (!isNew) problems.Add({text.source, "the text \"{}\" is also at {}", text.key, entry->second->source.Text()});
    }
  // A missing translation was gathered as an empty string, and there is nothing to mark in that.
  for (auto& [language, written] : phrased) std::erase(written, "");
  phrased_ = MarkPhrases(phrased, phrases);
}

std::string Texts::Require(std::string_view name, Source source) {
  for (const ContentFile* file : content_.Around(source, "texts.yaml")) {
    if (const Value* text = file->yaml.Find(name)) return table_.emplace(KeyOf(*file, name), text).first->first;
    // A broken file may lack the text only because it could not be read, so this gives the key it
    // would have had instead of a second complaint.
    if (file->broken) return KeyOf(*file, name);
  }
  // What is left must be a whole key, such as that of a text in ui/texts/.
  if (!table_.contains(name)) throw Problem(source, "unknown text \"{}\"", name);
  return std::string(name);
}

void Texts::Write(Output& output) const {
  for (const char* language : kLanguages) {
    nlohmann::json table = nlohmann::json::object();
    for (const auto& [key, text] : table_) table[key] = In(language, *text);
    // Invalid UTF-8 is replaced, where the default handler would throw.
    output.Write(fmt::format("Localization/Table2-{}.json", language),
                 table.dump(-1, ' ', false, Json::error_handler_t::replace), {"ui/texts"});
  }
}

// Looked up by the wording, not by the key, so equal texts share their marking. A language without
// phrases comes back as written.
std::string Texts::In(const char* language, const Value& text) const {
  std::string written = Written(language, text);
  const auto texts = phrased_.find(language);
  if (texts == phrased_.end()) return written;
  const auto marked = texts->second.find(written);
  return marked == texts->second.end() ? written : marked->second;
}

}  // namespace Pack
