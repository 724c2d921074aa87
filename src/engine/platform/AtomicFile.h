#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace Engine {

inline constexpr std::string_view kTemporarySuffix = ".tmp";

// Makes the folder if need be. Whenever the process or the machine dies, the file is whole: the old one or the new.
// Two writers of one file must not run at once; the caller keeps others out.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
// Removes what writes that were killed left behind in the folder, of each file whose name `isOurs` accepts. Only for
// the one writer of those files.
void RemoveLeftTemporaries(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isOurs);

}  // namespace Engine
