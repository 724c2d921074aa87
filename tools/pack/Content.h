#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/Value.h"

namespace Pack {

// What a file is for, told by its path.
enum class Role { Picture, Texts, Animations, Sounds, Table, Template };

struct ContentFile {
  // Below the content folder.
  std::string path;
  Role role = Role::Template;
  std::string bytes;
  // An empty map if the file is broken, which has been reported.
  Value yaml;
  bool broken = false;
};

// The content folder, read and parsed.
class Content {
 public:
  Content(const std::filesystem::path& folder, Problems& problems);

  const ContentFile* Find(std::string_view path) const;
  // In the order of their paths.
  std::vector<const ContentFile*> All(Role role) const;
  // The file that a path written at `source` names; throws if there is none with that role.
  const ContentFile& Require(std::string_view written, Source source, Role role) const;
  // The files of that name beside `source` and in the folders above it, nearest first.
  std::vector<const ContentFile*> Around(Source source, std::string_view name) const;

 private:
  std::vector<ContentFile> files_;
};

// "levels/1001" for "levels/1001/texts.yaml".
std::string_view FolderOf(std::string_view path);
// "1001" for a file that lies directly in "levels/1001", else empty.
std::string_view LevelOf(std::string_view path);

}  // namespace Pack
