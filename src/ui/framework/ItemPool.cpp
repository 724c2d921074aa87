/*
 * Keeps as many active items under a parent as asked for, parking surplus ones in spare and
 * reusing those before it copies the model.
 */
#include "ui/framework/ItemPool.h"

namespace Tolvan {

void ItemPool::Resize(size_t count, const Node& model, Node& parent) {
  // Null handles go first, so that the sizes compared below count live items.
  std::erase(items, nullptr);
  std::erase(spare, nullptr);
  for (size_t i = count; i < items.size(); ++i) {
    items[i]->GetNode().SetActive(false);
    items[i]->GetNode().SetParent(nullptr, false);
    spare.push_back(items[i]);
  }
  if (items.size() > count) items.resize(count);

  while (items.size() < count) {
    if (spare.empty()) {
      model.Require<IAItemRenderer>();
      items.emplace_back(model.Duplicate(&parent).Get<IAItemRenderer>());
    } else {
      items.push_back(spare.front());
      spare.pop_front();
      items.back()->GetNode().SetParent(&parent, false);
    }
    items.back()->GetNode().SetActive(true);
  }
}

void ItemPool::DestroyAll() {
  // Spare items have no parent, so destroying the list's node would not take them along.
  items.insert(items.end(), spare.begin(), spare.end());
  for (const auto& item : items)
    if (item) item->GetNode().Destroy();
  items.clear();
  spare.clear();
}

}  // namespace Tolvan
