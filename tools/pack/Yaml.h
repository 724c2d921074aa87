#pragma once

#include "pack/Value.h"

namespace Pack {

// A value that is left out reads as an empty map; only a written `null` is null. Throws a Problem.
Value ParseYaml(const std::string& text, std::string_view file);

}  // namespace Pack
