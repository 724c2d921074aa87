#pragma once

#include <deque>
#include <vector>

#include "ui/framework/AItemRenderer.h"

namespace Tolvan {

// A list's items, and the spare ones that wait hidden and detached until the list grows again.
class ItemPool {
 public:
  // New items are copies of `model`, which has an IAItemRenderer.
  void Resize(size_t count, const Node& model, Node& parent);
  void DestroyAll();

  std::vector<Ref<IAItemRenderer>> items;

 private:
  std::deque<Ref<IAItemRenderer>> spare;
};

}  // namespace Tolvan
