/*
 * On the first frame, turns the device's safe rectangle into the anchors of its node.
 */
#include "ui/framework/SafeArea.h"

#include "engine/platform/Device.h"
#include "ui/framework/InstanceOf.h"

namespace Tolvan {

REGISTER_COMPONENT(SafeArea);

SafeArea* SafeArea::Instance() { return InstanceOf<SafeArea>().Get(); }

void SafeArea::OnCreate() { InstanceOf<SafeArea>() = this; }

void SafeArea::OnFirstFrame() { ApplySafeArea(Service<Device>().safeArea); }

void SafeArea::ApplySafeArea(const Rect& area) {
  const Vec2 screen = Service<Device>().screenSize;
  // Anchors are fractions of the screen: on a width of 1000, an area from 50 to 950 gives 0.05 and
  // 0.95.
  GetNode().anchorMin = area.min / screen;
  GetNode().anchorMax = area.max / screen;
}

}  // namespace Tolvan
