#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Engine {

inline constexpr std::string_view kTemporarySuffix = ".tmp";

// Makes the folder if need be. Whenever the process or the machine dies, the file is whole: the old one or the new.
// Two writers of one file must not run at once; the caller keeps others out.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
// Removes what writes of that file left behind when they were killed. Only for the one writer of the file.
void RemoveLeftTemporaries(const std::filesystem::path& path);

}  // namespace Engine
