#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/Xml.h"

namespace Pack {

// The library of ready-made pictures, an Iconify collection.
class IconSet {
 public:
  // The width that an icon has unless a template says otherwise.
  static constexpr double kNativeWidth = 128;

  explicit IconSet(const std::filesystem::path& file);

  // An <svg> without the effects that the rasteriser lacks. Throws, naming similar icons, if there is none.
  XmlElement Draw(const std::string& name, Source source) const;
  // The names that contain the word. Skin tones are left out: they follow a name as "-light", "-medium-dark" and so on.
  std::vector<std::string> Search(std::string_view word) const;

 private:
  struct Icon {
    std::string body;
    double width = 0, height = 0;
  };

  std::vector<std::string> Similar(const std::string& name) const;

  std::map<std::string, Icon> icons_;
};

}  // namespace Pack
