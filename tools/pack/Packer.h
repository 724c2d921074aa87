#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Pack {

struct Paths {
  std::filesystem::path content, icons, assets;
  // The script that marks phrases in Japanese and Chinese.
  std::filesystem::path phrases;
};

// Packs all that can be packed, and returns what it refused as "file:line: what". No World may exist.
std::vector<std::string> Run(const Paths& paths);

}  // namespace Pack
