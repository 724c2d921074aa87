#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Pack {

// Japanese is written without spaces; a line there should end only between phrases. This marks each boundary with a
// zero-width space, which the game's line breaker reads. Throws if the marker cannot run.
std::map<std::string, std::string, std::less<>> MarkJapanesePhrases(const std::vector<std::string>& texts,
                                                                    const std::filesystem::path& script);

}  // namespace Pack
