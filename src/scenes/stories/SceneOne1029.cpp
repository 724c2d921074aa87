#include "scenes/Story.h"
#include "scenes/StoryMedia.h"

namespace Tolvan {

// The penguin pool at night: a plain look round, to the zoo's own tune, and a longer look back before leaving.
class SceneOne1029 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    CallLater(&SceneOne1029::PlayAudio, 1);
  }

  float DelaySwitchScene() override { return 2.5f; }

  void PlayAudio() { PlayStoryMusic("Level1029/1029 (15)"); }
};

REGISTER_COMPONENT(SceneOne1029);

}  // namespace Tolvan
