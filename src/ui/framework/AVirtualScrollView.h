#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "ui/framework/ItemPool.h"

namespace Tolvan {

// A scrolling row, column or grid with only enough items to fill its view. The content's layout group gives the
// spacing and the padding; the view switches it off and places the items itself.
class AVirtualScrollView final : public ScrollView, public IAList {
 public:
  static void Describe(ClassInfo& info);

  // What each item is a copy of.
  Ref<Node> ItemRenderer;

  using IAList::RefreshData;
  void RefreshData(std::vector<Payload> ds) override;
  // Does nothing unless the content has scrolled or the data is new.
  void RefreshView() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Measure();
  void ScrollMove() { stale = true; }
  void Place(Node& item, int index) const;

  // 0 when it scrolls sideways, 1 when up and down.
  int axis = 1;
  // Items side by side across that axis, and lines of them along it.
  int itemsPerLine = 1;
  int lineCount = 0;
  // An item's size and the spacing.
  Vec2 pitch{1};
  Padding padding;

  ItemPool pool;
  // Which data object each item shows.
  std::vector<int> shown;
  std::vector<Payload> datas;
  bool stale = false;
};

}  // namespace Tolvan
