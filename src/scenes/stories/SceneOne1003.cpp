#include "mechanics/drag/SwipeDrags.h"
#include "scenes/Story.h"

namespace Tolvan {

// A pane's place among its siblings.
class ChuangItem final : public Component {
 public:
  int index = 0;
};

// The night train has stopped: wipe the frost off the dining car's window to see why.
class SceneOne1003 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    Obj_nv = Bg("Obj_nv");
    Node& Obj_chuang = Bg("Obj_chuang");
    for (int i = 0; i < Obj_chuang.ChildCount(); ++i) {
      Node& pane = Obj_chuang.Child(i);
      pane.Add<ChuangItem>().index = i;
      auto& swipe = pane.Add<DragItemLeftRight>();
      swipe.distance = 10;
      swipe.SetOnEndDragListener({this, [this, pane = Ref(pane)] { Wipe(pane); }});
    }
  }

  void Wipe(Node& pane) {
    Utils::PlayAudio("Level4003/wipe");
    pane.SetActive(false);
    SetEnable(pane.Require<ChuangItem>().index);
  }

  void SetEnable(int index) {
    // What each pane hid, by the order of the panes; the middle one shows the driver.
    constexpr std::string_view kClueBehindPane[] = {"Signal", "Owl", "Mother", "Shovel"};
    constexpr int kDriversPane = 4;
    if (index < kDriversPane) {
      Reveal(Clue(kClueBehindPane[index]));
    } else if (index == kDriversPane) {
      Utils::PlayAudio("Level4003/bleat");
      Obj_nv->SetActive(true);
      Reveal(Clue("Bottle"));
      Reveal(Clue("Calf"));
    }
  }

  Ref<Node> Obj_nv;
};

REGISTER_COMPONENT(ChuangItem);
REGISTER_COMPONENT(SceneOne1003);

}  // namespace Tolvan
