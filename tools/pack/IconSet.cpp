/*
 * Loads a JSON collection of icons into a map by name and turns single entries into <svg> trees.
 * The constructor resolves aliases into entries of their own, so the later lookups need not know
 * about them. Draw parses an icon's body only when asked, and for an unknown name it ranks the
 * others with Similar, which takes its candidates from Search.
 */
#include "pack/IconSet.h"

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <numeric>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace Pack {
namespace {

// A few icons clip to their own box or cast an inner shadow; they look right without.
void DropEffects(XmlElement& element) {
  element.attributes.erase("clip-path");
  element.attributes.erase("filter");
  // The definitions go as well as the attributes that refer to them, at every depth.
  std::erase_if(element.children, [](const auto& child) { return child.name == "clipPath" || child.name == "filter"; });
  for (XmlElement& child : element.children) DropEffects(child);
}

// Counts the letters to insert, drop or replace to get from one text to the other: "cat" to "cart"
// is 1. One row is enough, as each letter of `a` needs just the row before it.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    // Holds the old value up and to the left, which the loop would otherwise have overwritten by
    // the time it is needed.
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i)
      diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])}));
  }
  return row.back();
}

size_t SharedWords(std::string_view wanted, const std::string& name) {
  // Hyphens at both ends make whole words match: "-red-apple-" contains "-apple-" but not "-app-".
  const std::string words = "-" + name + "-";
  size_t shared = 0;
  for (size_t start = 0, end = 0; end != wanted.npos; start = end + 1) {
    end = wanted.find('-', start);
    shared += words.find(fmt::format("-{}-", wanted.substr(start, end - start))) != words.npos;
  }
  return shared;
}

}  // namespace

IconSet::IconSet(const std::filesystem::path& file) {
  const auto text = Engine::ReadFile(file);
  if (!text) throw Engine::Error("the icon set {} is missing; ./play and ./test install it", file.native());
  auto set = nlohmann::json::parse(*text);
  // The size of an icon that states none itself.
  const double width = set["width"], height = set["height"];
  for (const auto& [name, icon] : set["icons"].items())
    icons_[name] = {std::move(icon["body"].get_ref<std::string&>()), icon.value("width", width),
                    icon.value("height", height)};
  for (const auto& [name, alias] : set["aliases"].items()) {
    const auto parent = icons_.find(alias["parent"]);
    if (parent == icons_.end()) continue;
    // A copy, so that flipping the alias leaves its parent alone. Adding to a std::map does not
    // disturb the iterator.
    Icon& icon = icons_[name] = parent->second;
    // Mirrors within the box by mapping x to width - x: in a box 128 wide, 10 becomes 118. With
    // both flips, the second group wraps the first.
    if (alias.value("hFlip", false))
      icon.body = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", icon.width, icon.body);
    if (alias.value("vFlip", false))
      icon.body = fmt::format(R"svg(<g transform="matrix(1 0 0 -1 0 {})">{}</g>)svg", icon.height, icon.body);
  }
}

XmlElement IconSet::Draw(const std::string& name, Source source) const {
  const auto entry = icons_.find(name);
  if (entry == icons_.end())
    throw Problem(source, "unknown icon \"{}\" (similar: {})", name, fmt::join(Similar(name), ", "));
  const Icon& icon = entry->second;
  // The viewBox keeps the icon's own units while the height follows its proportions: a 64 by 32
  // icon comes out 128 by 64.
  XmlElement svg = ParseXml(fmt::format(R"(<svg viewBox="0 0 {} {}" width="{}" height="{}">{}</svg>)", icon.width,
                                        icon.height, kNativeWidth, kNativeWidth * icon.height / icon.width, icon.body),
                            source.file);
  DropEffects(svg);
  return svg;
}

std::vector<std::string> IconSet::Search(std::string_view word) const {
  // The ending alone does not decide: "hand-light" counts as a skin tone only if there is a
  // "hand", so a "flash-light" without a "flash" stays. "hand-medium-dark" goes by way of
  // "hand-medium".
  const auto isSkinTone = [this](const std::string& name) {
    return std::ranges::any_of(std::array<std::string_view, 3>{"-light", "-medium", "-dark"}, [&](auto tone) {
      return name.ends_with(tone) && icons_.contains(name.substr(0, name.size() - tone.size()));
    });
  };
  std::vector<std::string> names;
  for (const auto& [name, icon] : icons_)
    if (name.find(word) != name.npos && !isSkinTone(name)) names.push_back(name);
  return names;
}

std::vector<std::string> IconSet::Similar(const std::string& name) const {
  constexpr size_t kShown = 5;
  constexpr int kSharedWordWorth = 10, kTypingSlip = 1;
  std::vector<std::pair<int, std::string>> ranked;
  for (std::string& other : Search("")) {
    const auto distance = static_cast<int>(EditDistance(name, other));
    const auto shared = static_cast<int>(SharedWords(name, other));
    // The lowest rank is best. A single slip beats everything; otherwise a shared word makes up
    // for ten edits, so distance 12 with one shared word (2) goes before distance 5 with none (5).
    // Equal ranks are sorted by name.
    ranked.emplace_back(distance <= kTypingSlip ? INT_MIN : distance - kSharedWordWorth * shared, std::move(other));
  }
  std::ranges::sort(ranked);
  std::vector<std::string> names;
  for (size_t i = 0; i < std::min(kShown, ranked.size()); ++i) names.push_back(ranked[i].second);
  return names;
}

}  // namespace Pack
