#include "engine/animation/ClipAnimation.h"
#include "scenes/Story.h"

namespace Tolvan {

// Bea's garden. Once everything outside has been seen, something bumps the boot by the door, and the door swings
// open on the kitchen.
class SceneOne1028 final : public SceneObjectBase {
  void InitEvent() override {
    SceneObjectBase::InitEvent();
    shoeObj = Bg<ClipAnimation>("Obj_temp/shoe");
    doorObj = Bg("Obj_temp/door");
  }

  void OnSceneComplete() override {
    SceneObjectBase::OnSceneComplete();
    CallLater(&SceneOne1028::PlayAni, 0.7f);
  }

  float DelaySwitchScene() override { return 0.5f; }

  void PlayAni() {
    shoeObj->Play();
    CallLater(&SceneOne1028::OpenDoor, 0.9f);
  }

  void OpenDoor() {
    Utils::PlayAudio("story/creak");
    doorObj->SetActive(true);
  }

  Ref<ClipAnimation> shoeObj;
  Ref<Node> doorObj;
};

REGISTER_COMPONENT(SceneOne1028);

}  // namespace Tolvan
