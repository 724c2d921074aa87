#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pack {

// Runs a program found on the PATH with `input` on its standard input, and returns its standard output. Throws an
// Engine::Error with the first line of its complaint if it cannot be run or fails.
std::string RunProgram(std::vector<std::string> words, std::string_view input);

}  // namespace Pack
