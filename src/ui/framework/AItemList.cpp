/*
 * Turns each payload into a pooled item, fills it and, when a tap callback is set, wires the
 * item's button or toggle so that its tap arrives at OnItemTap with that item.
 */
#include "ui/framework/AItemList.h"

#include "ui/framework/AButton.h"
#include "ui/framework/AToggle.h"

namespace Tolvan {

REGISTER_COMPONENT(AItemList);

void AItemList::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("itemGo", &AItemList::itemGo);
}

void AItemList::RefreshData(std::vector<Payload> ds) {
  datas = std::move(ds);
  RefreshView();
}

void AItemList::RefreshView() {
  pool.Resize(datas.size(), itemGo, GetNode());
  for (size_t i = 0; i < datas.size(); ++i) {
    pool.items[i]->SetSubData(datas[i]);
    if (cb) WireTap(pool.items[i]);
  }
}

void AItemList::WireTap(IAItemRenderer& item) {
  if (auto* button = item.Find<AButton>()) {
    // Pooled items come by here again at later refreshes; SetClickCallback replaces the earlier
    // wiring, so one tap still gives one call.
    button->SetClickCallback(this, &AItemList::OnItemTap, item);
  } else if (auto* toggle = item.Find<AToggle>()) {
    if (auto* group = Find<ToggleGroup>()) toggle->SetGroup(group);
    toggle->SetClickCallback(this, &AItemList::OnItemTap, item);
  }
}

void AItemList::SetDefaultItemTap(int idx) {
  if (idx < 0 || idx >= std::ssize(pool.items) || !pool.items[idx]) return;
  const IAItemRenderer& item = pool.items[idx];
  if (auto* button = item.Find<AButton>()) button->TouchCallback();
  if (auto* toggle = item.Find<AToggle>()) toggle->TouchCallback();
}

void AItemList::SetDefaultItemTap(const Object& data) {
  // Matches by address, not by content, and taps only the first item found.
  for (int i = 0; i < std::ssize(pool.items); ++i)
    if (pool.items[i] && pool.items[i]->SubData().As<Object>() == &data) return SetDefaultItemTap(i);
}

}  // namespace Tolvan
