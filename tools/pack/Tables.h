#pragma once

#include "pack/Pictures.h"

namespace Pack {

// Derives the configuration tables, and the atlas of the level grid, from tables/ and the levels' texts.
void PackTables(const Content& content, Pictures& pictures, Output& output, Problems& problems);

}  // namespace Pack
