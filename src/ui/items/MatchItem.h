#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tolvan {

// The parts of a list cell with a name, an icon and a count.
class MatchItem final : public Component {
 public:
  static void Describe(ClassInfo& info);

  Ref<Label> Txt_name;
  Ref<Image> Img_icon;
  Ref<Label> Txt_count;
};

}  // namespace Tolvan
