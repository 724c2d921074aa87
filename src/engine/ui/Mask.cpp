/*
 * Registers Mask as a component and exposes showGraphic to templates.
 */
#include "engine/ui/Mask.h"

namespace Engine {

REGISTER_COMPONENT(Mask);

void Mask::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("showGraphic", &Mask::showGraphic);
}

}  // namespace Engine
