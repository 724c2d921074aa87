#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Nothing if it is no regular file or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Where the running program lies.
std::filesystem::path ProgramFolder();

}  // namespace Engine
