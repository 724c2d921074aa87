#pragma once

#include "pack/Value.h"

namespace Pack {

// A template file with every `$name` replaced by what `with` gives, or else by the default under its `params`.
Value WithParameters(const Value& file, const Value* with, Problems& problems);

}  // namespace Pack
