#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tolvan::Playtest {

// Runs the body and says why it failed, if it did: the errors it logged, which usually explain the rest, and what it
// threw.
std::optional<std::string> FailureOf(const std::function<void()>& body);

// These throw an Error.
void CheckTextsFit();
void CheckSoundsExist();

}  // namespace Tolvan::Playtest
