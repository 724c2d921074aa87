#include "scenes/Story.h"
#include "scenes/StoryMedia.h"

namespace Tolvan {

// The houseboat's deck: the chest key is under the mat. The river's tune starts here and plays to the end.
class SceneObjectOne1024 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    Obj_ditan = Bg("move/Obj_ditan");
    BtnYaoshi = Bg<AButton>("Items/BtnYaoshi");
    // Taps after the first slide it again to where it already lies.
    Obj_ditan->Require<AButton>().SetClickCallback(this, &SceneObjectOne1024::ClickDitan);
    CallLater(&SceneObjectOne1024::PlayAudio, 1);
  }

  void ClickDitan() {
    Utils::PlayAudio("Level1024/1024 (5)");
    Tweens::LocalMoveX(*Obj_ditan, -292, 0.5f).OnComplete({this, &SceneObjectOne1024::Uncover});
  }

  void Uncover() {
    Obj_ditan->Require("Glint").SetActive(false);
    Reveal(BtnYaoshi->GetNode());
  }

  void PlayAudio() { PlayStoryMusic("Level1024/1024 (11)"); }

  Ref<Node> Obj_ditan;
  Ref<AButton> BtnYaoshi;
};

REGISTER_COMPONENT(SceneObjectOne1024);

}  // namespace Tolvan
