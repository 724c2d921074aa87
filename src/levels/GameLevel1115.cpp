#include "levels/Level.h"

namespace Tolvan {

// The only fish in the room is the one drawn on the wall, and it has no eye yet. Stick the googly eye on, and it comes
// to life and jumps into the bowl. Whatever is put in the empty bowl is wrong.
class GameLevel1115 final : public BaseGameMode {
  void InitEvent() override {
    yu = Require("bg/yu");
    Obj_yan = Require("bg/Image/Obj_yan");
    Obj_hua = Require("bg/Obj_hua");
    ItemRoot = Require("bg/Items");
    drop.Onto(*Obj_hua, [this](Node& item) { ShowWrongAt(item); });
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) drop.Watch(item->GetNode());
    auto& eye = Obj_yan->Add<DragItemToPosition>();
    eye.pointerDownCB = {this, [] { Utils::PlayAudio("Level1115/boing"); }};
    eye.onDragCB = {this, &GameLevel1115::CheckEye};
  }

  // Judged while the eye is being dragged: near enough to the head, it snaps into place.
  void CheckEye() {
    if (!DragItem::IsInArea(*Obj_yan, 167, 270, 16, 146) || !Win()) return;
    Obj_yan->anchoredPosition = {215, 59};
    Obj_yan->Require<DragItemToPosition>().SetEnabled(false);
    yu->SetActive(true);
    CallRepeating(&GameLevel1115::ChangeImage, 0, 0.2f);
    CallLater(&GameLevel1115::Success, 1.5f);
    // The drawing leaves the paper for the bowl.
    Tweens::Fade(Require("bg/Image/Drawing"), 0, 0.3f);
    Tweens::Fade(*Obj_yan, 0, 0.3f);
    Require("bg/Image/Whoosh").SetActive(true);
    Utils::PlayAudio("Level1115/splash");
  }

  // The pictures show from the last one on: 2, 0, 1, 2...
  void ChangeImage() {
    const int count = yu->ChildCount();
    if (count == 0) return;
    const int rest = index % count;
    ShowOnlyChild(*yu, rest == 0 ? count - 1 : rest - 1);
    ++index;
  }

  void Success() {
    CancelCalls();
    ShowRightAndComplete();
  }

  Ref<Node> Obj_yan, Obj_hua, ItemRoot, yu;
  std::vector<Ref<AButton>> items;
  int index = 0;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1115);

}  // namespace Tolvan
