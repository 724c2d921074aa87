#pragma once

#include "pack/Pictures.h"
#include "pack/Texts.h"

namespace Pack {

// Derives the configuration tables, and the atlas of the level grid, from tables/ and the levels' texts.
void PackTables(const Content& content, Pictures& pictures, Texts& texts, Output& output, Problems& problems);

}  // namespace Pack
