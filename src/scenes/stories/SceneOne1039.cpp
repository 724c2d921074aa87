#include "scenes/Story.h"

namespace Tolvan {

// The music room after hours: ten small things in plain sight, and nothing to open.
class SceneOne1039 final : public SceneObjectBase {
  static constexpr int kCount = 10;

  void Init() override {
    SceneObjectBase::Init();
    itemsCount = kCount;
  }
};

REGISTER_COMPONENT(SceneOne1039);

}  // namespace Tolvan
