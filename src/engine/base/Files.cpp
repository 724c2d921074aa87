/*
 * Reads whole files and finds the program's folder through Linux's /proc, without reporting
 * failures by exception.
 */
#include "engine/base/Files.h"

#include <fstream>

namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that shrank since it was measured gives nothing; an empty one gives an empty string.
  if (!file || !file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::filesystem::path ProgramFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace Engine
