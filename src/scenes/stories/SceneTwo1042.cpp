#include "scenes/Story.h"

namespace Tolvan {

// The tea room: five things, one of them the note stuck in the window.
class SceneTwo1042 final : public SceneObjectBase {
  static constexpr int kCount = 5;
  static constexpr int kWindowItem = 4;

  void Init() override {
    SceneObjectBase::Init();
    itemsCount = kCount;
    Require<AButton>("view/Viewport/window/window/xinxi").SetClickCallback(this, [this] {
      if (Node* note = ItemAt(kWindowItem)) ClickClueItem(*note);
    });
  }
};

REGISTER_COMPONENT(SceneTwo1042);

}  // namespace Tolvan
