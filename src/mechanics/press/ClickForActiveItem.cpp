/*
 * Hooks ClickTrigger to the button found in InitEvent. Each flip starts from the item's own state,
 * so a list with some nodes shown and some hidden swaps the two groups.
 */
#include "mechanics/press/ClickForActiveItem.h"

namespace Tolvan {

REGISTER_COMPONENT(ClickForActiveItem);

void ClickForActiveItem::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("list", &ClickForActiveItem::list);
  info.Field("targetBtn", &ClickForActiveItem::targetBtn);
}

void ClickForActiveItem::InitEvent() {
  if (auto* button = Find<AButton>()) button->onClick.Add(this, &ClickForActiveItem::ClickTrigger);
}

void ClickForActiveItem::ClickTrigger() {
  // A node listed twice ends up as it was.
  for (const Ref<Node>& node : list)
    if (node) node->SetActive(!node->IsActive());
  if (targetBtn) targetBtn->interactable = !targetBtn->interactable;
}

}  // namespace Tolvan
