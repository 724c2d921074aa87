#include "levels/Level.h"

namespace Tolvan {

// A sprout squashed by a pile of books. Water and light are wrong: it needs the books taken off, all three.
class GameLevel1080 final : public BaseGameMode {
  void InitEvent() override {
    SkeletonRole = Require<SkeletonView>("bg/SkeletonRole");
    SkeletonRole->Play("animation", true);
    Obj_role2 = Require("bg/Obj_role2");
    Obj_shu = Require("bg/Obj_shu");
    ItemRoot = Require("Items");
    sourcePos = Obj_shu->anchoredPosition;
    for (Node* part : Obj_shu->Children())
      part->Add<DragItemToPosition>().onEndDragCB = {this, [this, part = Ref(*part)] { CheckPart(*part); }};
    for (Node* item : ItemRoot->Children())
      if (item->Get<AButton>()) drop.Watch(*item);
    drop.Onto(SkeletonRole->GetNode(), [this](Node& item) { ShowWrongAt(item); });
  }

  // A part counts once it is 30 away from where the pile stands, on either axis; nearer, it stays where it was let go.
  void CheckPart(Node& part) {
    const Vec2 p = part.anchoredPosition;
    if (std::abs(p.x - sourcePos.x) < 30 && std::abs(p.y - sourcePos.y) < 30) return;
    Utils::PlayAudio("Level1080/thump");
    if (++count > 2) {
      SkeletonRole->GetNode().SetActive(false);
      Obj_role2->SetActive(true);
      Utils::PlayAudio("Level1080/grow");
      if (Win()) CompleteAfter(1);
    }
    part.SetActive(false);
  }

  Ref<Node> Obj_role2, Obj_shu, ItemRoot;
  Ref<SkeletonView> SkeletonRole;
  Vec2 sourcePos{0};
  int count = 0;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1080);

}  // namespace Tolvan
