#pragma once

#include "pack/Content.h"
#include "pack/Output.h"

namespace Pack {

// Makes a clip of every recipe that has changed since the last run.
void PackSounds(const Content& content, Output& output, Problems& problems);

}  // namespace Pack
