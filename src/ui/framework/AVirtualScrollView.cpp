/*
 * Shows a long list with a few pooled items that are moved and refilled as it scrolls. Creation
 * measures the layout; RefreshData then sizes the content for the whole list, fills the pool and
 * registers a timer. Scrolling only sets a flag, which RefreshView, called by that timer, clears
 * before it updates the items.
 */
#include "ui/framework/AVirtualScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/timers/TimerManager.h"

namespace Tolvan {
namespace {

constexpr float kRefreshPeriod = 0.05f;

}  // namespace

REGISTER_COMPONENT(AVirtualScrollView);

void AVirtualScrollView::Describe(ClassInfo& info) {
  ScrollView::Describe(info);
  info.Field("ItemRenderer", &AVirtualScrollView::ItemRenderer);
}

void AVirtualScrollView::OnCreate() {
  ScrollView::OnCreate();
  onValueChanged.Add(this, &AVirtualScrollView::ScrollMove);
  Measure();
  if (!datas.empty()) RefreshData(std::move(datas));
}

void AVirtualScrollView::OnDestroy() {
  if (auto* timers = TimerManager::Existing()) timers->UnRegister(Id());
  pool.DestroyAll();
}

void AVirtualScrollView::Measure() {
  auto& contentLayout = content->Require<LayoutGroup>();
  contentLayout.SetEnabled(false);
  padding = contentLayout.padding;
  pitch = glm::max(ItemRenderer->Size() + contentLayout.spacing, 1.f);

  const auto* grid = content->Get<GridLayoutGroup>();
  axis = (grid ? grid->columnsFirst : horizontal) ? 0 : 1;
  const Vec2 fitting = GetNode().Size() / pitch;
  itemsPerLine = grid ? std::max(1, static_cast<int>(fitting[1 - axis])) : 1;
  // One line more than fits, as a scrolled view can cut a line at both ends: a view of 450 with a
  // pitch of 100 gives 5 + 1 = 6.
  lineCount = std::max(0, static_cast<int>(std::ceil(fitting[axis]))) + 1;
}

void AVirtualScrollView::RefreshData(std::vector<Payload> ds) {
  datas = std::move(ds);
  if (lineCount == 0) return;  // Still hidden; creation shows them.

  const int count = static_cast<int>(datas.size());
  Vec2 size = content->Size();
  // Integer division rounds up to whole lines: 10 objects at 3 a line give 12 / 3 = 4.
  size[axis] = (count + itemsPerLine - 1) / itemsPerLine * pitch[axis] + padding.Total()[axis];
  content->SetSize(size);

  pool.Resize(std::min(count, lineCount * itemsPerLine), ItemRenderer, content);
  shown.assign(pool.items.size(), -1);
  stale = true;
  RefreshView();
  TimerManager::instance().Register(kRefreshPeriod, Id(), {this, &AVirtualScrollView::RefreshView}, true);
}

void AVirtualScrollView::RefreshView() {
  if (!std::exchange(stale, false)) return;
  const int itemCount = static_cast<int>(pool.items.size());
  const float scrolled = Offset()[axis] - Vec2(padding.left, padding.top)[axis];
  const int firstLine = static_cast<int>(std::floor(scrolled / pitch[axis]));
  // The pool is never larger than the data, so the upper bound is not negative; it stops the loop
  // from running past the last object.
  const int first = std::clamp(firstLine * itemsPerLine, 0, static_cast<int>(datas.size()) - itemCount);
  for (int index = first; index < first + itemCount; ++index) {
    // With 6 items, moving first from 0 to 1 puts object 6 in slot 0 and leaves slots 1 to 5
    // alone.
    if (std::exchange(shown[index % itemCount], index) == index) continue;
    IAItemRenderer& item = pool.items[index % itemCount];
    Place(item.GetNode(), index);
    item.SetSubData(datas[index]);
  }
}

void AVirtualScrollView::Place(Node& item, int index) const {
  Vec2 cell;
  cell[axis] = index / itemsPerLine;
  cell[1 - axis] = index % itemsPerLine;
  const Vec2 fromCorner = Vec2(padding.left, padding.top) + cell * pitch;
  const Rect area = content->LocalRect(), own = item.LocalRect();
  item.SetLocalPosition({area.min.x + fromCorner.x - own.min.x, area.max.y - fromCorner.y - own.max.y});
}

}  // namespace Tolvan
