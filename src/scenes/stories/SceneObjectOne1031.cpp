#include "scenes/Story.h"

namespace Tolvan {

// The ghost train's door has lost its handle: put it back on, and the door swings open on the first clue.
class SceneObjectOne1031 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Bg("Obj_temp");
    Obj_bashou = Obj_temp->Require("Obj_bashou");
    Obj_bashou1 = Obj_temp->Require("Obj_bashou1");
    Obj_bashou->Add<DragItem>().SetOnEndDragListener({this, &SceneObjectOne1031::DropHandle});
    PlayMusicAfter("Level1031/1031(29)", 1);
  }

  // Anywhere else the handle glides back.
  void DropHandle() {
    if (!DragItem::IsInArea(Obj_bashou, -23, 56, -77, 8)) return;
    Utils::PlayAudio("story/unlock");
    Obj_bashou->SetActive(false);
    Obj_bashou1->SetActive(true);
    if (Node* first = ItemAt(0)) Reveal(*first);
  }

  Ref<Node> Obj_temp, Obj_bashou, Obj_bashou1;
};

REGISTER_COMPONENT(SceneObjectOne1031);

}  // namespace Tolvan
