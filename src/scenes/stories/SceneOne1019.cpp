#include "mechanics/FrameCycle.h"
#include "scenes/Story.h"

namespace Tolvan {

// The lodge TV flicks through snow and channels on its own. Pull the sofa forward to see who lies on the remote.
class SceneOne1019 final : public SceneObjectBase {
  static constexpr int kSnowFrames = 16;
  static constexpr int kChannels = 3;
  static constexpr size_t kBehindSofa = 7;
  static constexpr float kSofaFront = -256;

  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Bg("Obj_temp");
    Obj_shafa = Bg("Obj_temp/Obj_shafa");
    Obj_dianshi = Bg("Obj_temp/Obj_dianshi");
    Obj_xuehua = Bg("Obj_temp/Obj_xuehua");
    BtnShaFa = Obj_shafa->Require<AButton>();
    BtnShaFa->SetClickCallback(this, &SceneOne1019::PullSofa);
    RunRoutine(PlayAni());
  }

  // Keeps the subscription: a hidden scene ignores it.
  void DestoryScene() override { CancelCalls(); }

  void PullSofa() {
    BtnShaFa->SetEnabled(false);
    Utils::PlayAudio("story/slide");
    Tweens::LocalMoveY(*Obj_shafa, kSofaFront, 0.3f);
    if (Node* puppy = ItemAt(kBehindSofa)) Reveal(*puppy);
  }

  // Sixteen frames of snow, then a second of one channel, round and round while the scene is shown.
  Routine PlayAni() {
    for (;;) {
      co_await Seconds(0.2f);
      for (int frame = 0; frame < kSnowFrames; ++frame) {
        ChangeImage();
        if (frame + 1 < kSnowFrames) co_await Seconds(0.2f);
      }
      index1 %= kChannels;
      for (int channel = 0; channel < kChannels; ++channel)
        if (Node* picture = ChildAt(*Obj_dianshi, channel)) picture->SetActive(false);
      Node* shown = ChildAt(*Obj_dianshi, index1);
      if (shown) shown->SetActive(true);
      co_await Seconds(1);
      if (shown) shown->SetActive(false);
      ++index1;
    }
  }

  void ChangeImage() { snow.Step(*Obj_xuehua); }

  Ref<Node> Obj_temp, Obj_shafa, Obj_dianshi, Obj_xuehua;
  Ref<AButton> BtnShaFa;
  // The snow's frame counter; it opens on its third frame.
  FrameCycle snow{2};
  int index1 = 0;
};

REGISTER_COMPONENT(SceneOne1019);

}  // namespace Tolvan
