#pragma once

#include "ui/framework/ItemPool.h"

namespace Tolvan {

// One item for each data object, as children of its node, where a layout group places them.
class AItemList final : public AComponent, public IAList {
 public:
  static void Describe(ClassInfo& info);

  // What each item is a copy of.
  Ref<Node> itemGo;

  using IAList::RefreshData;
  void RefreshData(std::vector<Payload> ds) override;
  void RefreshView() override;

  // For items with an AButton or an AToggle, from the next refresh on.
  void SetItemTap(Callback<IAItemRenderer&> callback) { cb = std::move(callback); }
  void OnItemTap(IAItemRenderer& item) { cb(item); }
  // Taps that item without a sound, if there is one.
  void SetDefaultItemTap(int idx);
  void SetDefaultItemTap(const Object& data);

 private:
  void DestroyView() override { pool.DestroyAll(); }
  void WireTap(IAItemRenderer& item);

  ItemPool pool;
  std::vector<Payload> datas;
  Callback<IAItemRenderer&> cb;
};

}  // namespace Tolvan
