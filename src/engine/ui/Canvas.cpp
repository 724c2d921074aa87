/*
 * Registers the canvas's template fields and sizes a root node so that its own units are canvas
 * units.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Space.h"

namespace Engine {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("sortingOrder", &Canvas::sortingOrder);
  info.Field("sortsHits", &Canvas::sortsHits);
  // An action rather than a stored setting: false leaves the node as it is.
  info.Field("fitsScreen", [](Component& self, const FieldValue& value) {
    if (value.As<bool>()) static_cast<Canvas&>(self).FitScreen();
  });
}

void Canvas::FitScreen() {
  GetNode().SetSize(kCanvasSize);
  GetNode().scale = Vec2{1 / kCanvasUnitsPerWorldUnit};
}

}  // namespace Engine
