#pragma once

#include <vector>

#include "ui/framework/AButton.h"

namespace Tolvan {

// Makes every active button on and below `root` call back with its own node. Returns them, depth first.
std::vector<Ref<AButton>> WireButtons(Node& root, const Callback<Node&>& onClick);

}  // namespace Tolvan
