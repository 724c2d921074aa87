#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

// Makes the folder if need be. Whenever the process or the machine dies, the file is whole: the old one or the new.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Engine
