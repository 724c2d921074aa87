#include "scenes/Story.h"

namespace Tolvan {

// At the cottage door: the key is under the stone.
class SceneOne1001 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    itemsCount = 1;
    Bg<AButton>("Obj_temp/BtnShitou").SetClickCallback(this, &SceneOne1001::ClickShitou);
  }

  void ClickShitou() {
    Utils::PlayAudio("story/slide");
    const auto uncover = [this] {
      Bg("Obj_temp/BtnShitou/Glint").SetActive(false);  // What it pointed at is in sight.
      Reveal(Bg("Items/BtnYaoshi"));
    };
    Tweens::LocalMoveX(Bg("Obj_temp/BtnShitou"), -165, 0.4f).OnComplete({this, uncover});
  }
};

REGISTER_COMPONENT(SceneOne1001);

}  // namespace Tolvan
