#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// What the level grid shares with its cells.
struct GridContext : Object {
  // The level last scrolled to.
  int SelectedIndex = -1;
  // With the tapped cell's place in the list.
  Callback<int> OnCellClicked;
};

}  // namespace Tolvan
