/*
 * Lists the .yaml and .svg files below a folder, gives each a role from its path and reads them in
 * parallel, then answers lookups. The constructor does all the loading. The lookups are const and
 * hand out pointers or references into the one sorted list, so these must not outlive the Content.
 * Require and Around first turn what a file says into a path and then go through Find.
 */
#include "pack/Content.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "pack/Parallel.h"
#include "pack/Yaml.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

Role RoleOf(const std::string& path) {
  const fs::path name = fs::path(path).filename();
  // The ending counts before the folder: an .svg below "tables/" is a Picture, not a Table.
  if (path.ends_with(".svg")) return Role::Picture;
  if (name == "texts.yaml" || path.starts_with("ui/texts/")) return Role::Texts;
  if (name == "sounds.yaml" || path.starts_with("sounds/")) return Role::Sounds;
  if (name == "animations.yaml") return Role::Animations;
  return path.starts_with("tables/") ? Role::Table : Role::Template;
}

void Read(ContentFile& file, const fs::path& folder) {
  // Set before anything can throw, so that a broken file still has a map to look in.
  file.yaml = Value::Map({file.path});
  auto bytes = Engine::ReadFile(folder / file.path);
  if (!bytes) throw Problem({file.path}, "cannot be read");
  file.bytes = std::move(*bytes);
  if (file.role == Role::Picture) return;
  Value yaml = ParseYaml(file.bytes, file.path);
  if (!yaml.IsMap()) throw Problem(yaml.source, "a file holds a map");
  file.yaml = std::move(yaml);
}

}  // namespace

Content::Content(const fs::path& folder, Problems& problems) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().lexically_relative(folder);
    if (path.ends_with(".yaml") || path.ends_with(".svg")) files_.push_back({path, RoleOf(path)});
  }
  // Find searches by halves and needs this order.
  std::ranges::sort(files_, {}, &ContentFile::path);
  InParallel(files_, [&](ContentFile& file) { file.broken = !problems.Attempt([&] { Read(file, folder); }); });
}

const ContentFile* Content::Find(std::string_view path) const {
  const auto file = std::ranges::lower_bound(files_, path, std::less<>{}, &ContentFile::path);
  return file != files_.end() && file->path == path ? &*file : nullptr;
}

std::vector<const ContentFile*> Content::All(Role role) const {
  std::vector<const ContentFile*> found;
  for (const ContentFile& file : files_)
    if (file.role == role) found.push_back(&file);
  return found;
}

const ContentFile& Content::Require(std::string_view written, Source source, Role role) const {
  // A leading slash counts from the content folder, anything else from the folder of the source
  // file: "../b.yaml" in "ui/a/x.yaml" means "ui/b.yaml".
  const fs::path path = written.starts_with('/') ? written.substr(1) : fs::path(FolderOf(source.file)) / written;
  const ContentFile* file = Find(path.lexically_normal().native());
  if (!file || file->role != role)
    throw Problem(source, "unknown {} \"{}\"", role == Role::Picture ? "picture" : "template", written);
  return *file;
}

std::vector<const ContentFile*> Content::Around(Source source, std::string_view name) const {
  std::vector<const ContentFile*> found;
  // The walk ends at the empty folder name, so a file directly in the content folder is not found
  // this way.
  for (auto folder = FolderOf(source.file); !folder.empty(); folder = FolderOf(folder))
    if (const ContentFile* file = Find(fmt::format("{}/{}", folder, name))) found.push_back(file);
  return found;
}

std::string_view FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == path.npos ? 0 : slash);
}

std::string_view LevelOf(std::string_view path) {
  const auto folder = FolderOf(path);
  // A file in "levels/1001/a" gets nothing, since the folder above its own is "levels/1001".
  return FolderOf(folder) == "levels" ? folder.substr(folder.find('/') + 1) : std::string_view{};
}

}  // namespace Pack
