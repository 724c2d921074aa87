#include "mechanics/FrameCycle.h"
#include "scenes/Story.h"

namespace Tolvan {

// The TV room: the set hisses until it is tapped; the second tap plays a ghost film, and a face looks in at the window.
class SceneTwo1050 final : public SceneObjectBase {
  static constexpr float kStaticFrom = 1, kStaticFrame = 0.1f;
  static constexpr float kFadeAfter = 1, kFadeSeconds = 0.5f;
  static constexpr size_t kWindowMark = 4;

  void Init() override {
    SceneObjectBase::Init();
    Obj_role = Require<Image>("Obj_window/Obj_role");
    Obj_xuehua = Bg("Obj_temp/Obj_xuehua");
    Obj_guipian = Bg("Obj_temp/Obj_guipian");
    Obj_heiping = Bg("Obj_temp/Obj_heiping");
    BtnDianshi = Bg<AButton>("Obj_temp/BtnDianshi");
    BtnDianshi->SetClickCallback(this, &SceneTwo1050::ClickBtnDianshi);
    CallRepeating(&SceneTwo1050::ChangeImage, kStaticFrom, kStaticFrame);
  }

  float DelaySwitchScene() override { return 1; }

  void ChangeImage() { snow.Step(*Obj_xuehua); }

  void ClickBtnDianshi() {
    if (count > 1) return;
    if (count == 0) {
      // The static stops on the frame it shows.
      CancelCalls();
      Obj_heiping->SetActive(true);
    } else {
      Obj_guipian->SetActive(true);
      Obj_role->GetNode().SetActive(true);
      CallLater(&SceneTwo1050::Fade, kFadeAfter);
      if (Node* mark = ItemAt(kWindowMark)) Reveal(*mark);
      // The set has nothing more to show; a tap on it is a tap on the room.
      SetTappable(BtnDianshi->GetNode(), false);
    }
    ++count;
  }

  void Fade() { Tweens::Fade(*Obj_role, 0, kFadeSeconds); }

  Ref<Image> Obj_role;
  Ref<Node> Obj_xuehua, Obj_guipian, Obj_heiping;
  Ref<AButton> BtnDianshi;
  // The static opens on its last frame.
  FrameCycle snow{2};
  // Taps on the television.
  int count = 0;
};

REGISTER_COMPONENT(SceneTwo1050);

}  // namespace Tolvan
