/*
 * Turns the template files that have an address into JSON in the output folder, then has the
 * engine load the results and leads its errors back to lines of the YAML. The constructor packs
 * everything at once: engine templates go through the expander and the node packer, other files
 * only have their references resolved. Each packed value is kept beside its address, because Check
 * needs the sources inside it to trace an error.
 */
#include "pack/Templates.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Pack {
namespace {

// Empty for a file that only other templates use.
std::string AddressOf(const ContentFile& file) {
  // A written address wins over the derived ones. Otherwise a file in the folder ui with the stem
  // Shop goes to Assets/Adr/Template/UI/Shop.template, and the template.yaml of level 7 to
  // Levels/Level7.template.
  if (const Value* address = file.yaml.Find("address")) return address->Text();
  const std::filesystem::path path = file.path;
  if (FolderOf(file.path) == "ui") return fmt::format("Assets/Adr/Template/UI/{}.template", path.stem().native());
  if (!LevelOf(file.path).empty() && path.filename() == "template.yaml")
    return fmt::format("Assets/Adr/Template/UI/Levels/Level{}.template", LevelOf(file.path));
  return {};
}

// The game says "<source>: <node>, <Component.field>: ...". A node may be put together from several files, so this
// looks for the line that wrote that very field.
std::optional<Problem> Trace(const std::string& error, const Value& node) {
  // For the error "a: Box, Label.size: bad", the prefix is "a: Box, " and the subject
  // "Label.size", so this looks for size within the component Label. The problem then reads "Box,
  // Label.size: bad", as its own source replaces the leading one.
  const std::string source = node.Require("source").text + ": ";
  const std::string prefix = source + node.Require("name").text + ", ";
  if (error.starts_with(prefix)) {
    const std::string subject = error.substr(prefix.size(), error.find(':', prefix.size()) - prefix.size());
    const size_t dot = subject.find('.');
    const Value* components = node.Find("components");
    const Value* culprit = components ? components->Find(subject.substr(0, dot)) : nullptr;
    if (culprit && dot != subject.npos) culprit = culprit->Find(subject.substr(dot + 1));
    // A subject that is not found among the components may still be a member of the node itself.
    if (!culprit) culprit = node.Find(subject);
    if (culprit) return Problem(culprit->source, "{}", error.substr(source.size()));
  }
  // Depth first. A node with the right name that did not write the field does not end the search.
  if (const Value* children = node.Find("children"))
    for (const Value& child : children->items)
      if (auto problem = Trace(error, child)) return problem;
  return std::nullopt;
}

}  // namespace

Templates::Templates(const Content& content, Pictures& pictures, Texts& texts, Output& output, Problems& problems)
    : output_(output),
      problems_(problems),
      references_(content, pictures, texts, problems),
      expander_(content, problems),
      nodes_(references_, pictures, problems) {
  for (const ContentFile* file : content.All(Role::Template))
    if (!file->broken) problems.Attempt([&] { Pack(*file); });
}

void Templates::Pack(const ContentFile& file) {
  const std::string address = AddressOf(file);
  if (address.empty()) return;
  Value value;
  if (address.ends_with(Engine::Template::kExtension)) {
    // The name comes from the address, not from the file: a level's template.yaml expands as
    // Level7, not as template.
    value = nodes_.Pack(expander_.Expand(file, std::filesystem::path(address).stem()));
  } else {
    value = file.yaml;
    // The address is meant for the packer alone, so it is taken out of the copy before that
    // becomes JSON.
    value.Erase("address");
    references_.ResolveInside(value);
  }
  output_.WriteJson(address, value.ToJson(), file.yaml.source);
  packed_.push_back({address, std::move(value)});
}

void Templates::Check() {
  Engine::Log::ErrorCapture errors;
  // The instances stay until the end, so that what they share is loaded once.
  const Engine::World world;
  Engine::Assets::SetRoot(output_.Folder());
  for (const auto& [address, value] : packed_) {
    const auto asTemplate = std::dynamic_pointer_cast<Engine::Template>(Engine::Assets::LoadAny(address));
    if (asTemplate) asTemplate->InstantiateHidden();
    for (const std::string& error : errors.Take()) {
      // Trace requires a source and a name in each node, which only templates have. Whatever can't
      // be traced is reported at the source of the whole value.
      const auto traced = asTemplate ? Trace(error, value) : std::nullopt;
      problems_.Add(traced ? *traced : Problem(value.source, "{}", error));
    }
  }
}

}  // namespace Pack
