#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// Marit is too cold to move until she has had her soup; when she gets up, her chair shows who shared her quilt.
class SceneOne1038 final : public SceneObjectBase {
  static constexpr int kUnderQuiltItem = 9;

  void Init() override {
    SceneObjectBase::Init();
    Obj_tang = Bg("Obj_tang");
    Obj_mengpo1 = Bg("Obj_mengpo1");
    Obj_mengpo2 = Bg("Obj_mengpo2");
    Obj_tang->Add<DragItem>().SetOnEndDragListener({this, &SceneOne1038::DropSoup});
    // The pot only points at the bowl: it stays on the stove, wherever it is dropped.
    Bg("Pot").Add<DragItem>().SetOnEndDragListener({this, &SceneOne1038::DropPot});
  }

  void DropPot() {
    Utils::PlayAudio("story/knock");
    if (auto* touches = Find<SceneTouches>(kPicture)) touches->Glance(Obj_tang->WorldBounds().Centre());
  }

  // Anywhere else the bowl slides back to the stove.
  void DropSoup() {
    if (!DragItem::IsInArea(Obj_tang, 192, 308, -39, 87)) return;
    Obj_tang->SetActive(false);
    Obj_mengpo1->SetActive(false);
    Obj_mengpo2->SetActive(true);
    Utils::PlayAudio("Level4038/sip");
    if (Node* pup = ItemAt(kUnderQuiltItem)) Reveal(*pup);
  }

  Ref<Node> Obj_tang, Obj_mengpo1, Obj_mengpo2;
};

REGISTER_COMPONENT(SceneOne1038);

}  // namespace Tolvan
