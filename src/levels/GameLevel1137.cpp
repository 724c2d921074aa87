#include "levels/Level.h"
#include "mechanics/drag/StretchDrags.h"

namespace Tolvan {

// Nothing here reaches the top of the tower, but a braid pulled long enough grows the rest of the way by itself.
class GameLevel1137 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) {
      auto& drag = item->GetNode().Add<DragItem>();
      drag.pointerDownCB = {this, [] {}};
      drag.onEndDragCB = {this, [this, item = Ref(item->GetNode())] {
                            if (DragItem::IsInArea(*item, -253, 241, -135, 246)) ShowWrongAt(*item);
                          }};
    }
    Obj_toufa = Require("Obj_toufa");
    rectTouFa = Obj_toufa->Add<ChangeImageSizeByMouse>();
    rectTouFa->Init(86, 370);
    rectTouFa->onEndDragCB = {this, [this] {
                                if (Obj_toufa->Size().y >= 207) StartGrowing();
                              }};
  }

  // Once it grows by itself, the level is won; the braid goes on to its full length.
  void StartGrowing() {
    if (std::exchange(isAuto, true)) return;
    rectTouFa->SetEnabled(false);
    Utils::PlayAudio("Level1137/grow");
    // The friend hurries over to climb.
    Node& friendNode = Require("Friend");
    friendNode.Require<SkeletonView>().Play("walk", true);
    Tweens::LocalMoveX(friendNode, -20, 1);
    if (Win()) CompleteAfter(1);
  }

  void OnFrame() override {
    if (!isAuto) return;
    BaseGameMode::OnFrame();
    const Vec2 size = Obj_toufa->Size();
    Obj_toufa->SetSize({size.x, size.y + (396 - size.y) * 0.6f});
  }

  Ref<Node> ItemRoot, Obj_toufa;
  std::vector<Ref<AButton>> items;
  Ref<ChangeImageSizeByMouse> rectTouFa;
  bool isAuto = false;
};
REGISTER_COMPONENT(GameLevel1137);

}  // namespace Tolvan
