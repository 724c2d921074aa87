#include "mechanics/drag/SwipeDrags.h"
#include "scenes/Story.h"

namespace Tolvan {

// Nobody stole the museum's egg: unzip the guard's bag to meet what came out of it.
class SceneOne1004 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    auto& swipe = Bg("images/Obj_bao").Add<DragItemLeftRight>();
    swipe.distance = 5;
    swipe.SetOnEndDragListener({this, &SceneOne1004::OpenBag});
  }

  void OpenBag() {
    Node& closedBag = Bg("images/Obj_1");
    if (closedBag.IsActive()) Utils::PlayAudio("Level4004/unzip");
    closedBag.SetActive(false);
    Bg("images/Obj_2").SetActive(true);
    Reveal(Bg("Items/BtnBao"));
  }
};

REGISTER_COMPONENT(SceneOne1004);

}  // namespace Tolvan
