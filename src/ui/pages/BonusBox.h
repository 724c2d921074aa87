#pragma once

namespace Tolvan {

// Opens the bonus-box popup from the pack list or the level grid, and tracks which of them it was.
void OpenBonusBox();

}  // namespace Tolvan
