#include "scenes/Story.h"

namespace Tolvan {

// Backstage at the circus, the clues are all in plain sight: the scene needs nothing but its finds.
class SceneOne1017 final : public SceneObjectBase {
  void Init() override { SceneObjectBase::Init(); }
};

REGISTER_COMPONENT(SceneOne1017);

}  // namespace Tolvan
