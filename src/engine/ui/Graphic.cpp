/*
 * Offers templates the shared fields; a subclass's Describe calls this one.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("color", &Graphic::color);
  info.Field("catchesHits", &Graphic::catchesHits);
}

}  // namespace Engine
