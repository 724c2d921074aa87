#include "levels/Level.h"

namespace Tolvan {

// A balloon too heavy to rise. More fire only flares up, and cutting the net helps nobody; two sandbags off lifts it.
class GameLevel1135 final : public BaseGameMode {
  void InitEvent() override {
    Obj_huo = Require("Obj_huo");
    Obj_qiqiu = Require("Obj_qiqiu");
    Obj_wang = Require("Obj_qiqiu/Obj_wang");
    Obj_hsadai = Require("Obj_hsadai");
    ItemRoot = Require("Items");
    for (Node* bag : Obj_hsadai->Children())
      bag->Add<DragItemToPosition>().onEndDragCB = {this, [this, bag = Ref(*bag)] { DropBag(*bag); }};
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) {
      auto& drag = item->GetNode().Add<DragItem>();
      drag.pointerDownCB = {this, [] {}};
      drag.onEndDragCB = {this, [this, item = Ref(item->GetNode())] { DropItem(*item); }};
    }
  }

  void DropBag(Node& bag) {
    bag.SetActive(false);
    Utils::PlayAudio("Level1135/thud");
    if (++dragCount != 2 || !Win()) return;
    // The bags still on the basket go up with it.
    Tweens::LocalMoveY(*Obj_hsadai, Obj_hsadai->LocalPosition().y + 164 - Obj_qiqiu->LocalPosition().y, 0.5f);
    Tweens::LocalMoveY(*Obj_qiqiu, 164, 0.5f);
    Utils::PlayAudio("Level1135/whoosh");
    CallLater(&GameLevel1135::Success, 1.5f);
  }

  void DropItem(Node& item) {
    if (isPlay || !DragItem::IsInArea(item, -312, 285, -246, 380)) return;
    item.SetActive(false);
    if (item.name == "you") {
      CallLater(&GameLevel1135::PlayHuoAni, 0);
    } else if (item.name == "jiandao") {
      Tweens::LocalMoveY(*Obj_wang, 77, 0.5f).OnComplete({this, [this] {
                                                            Obj_wang->anchoredPosition = {-4.7f, -65.1f};
                                                            ShowError();
                                                            ResetGame();
                                                          }});
    }
  }

  // The fire grows a step each half second, and the fourth step is too much.
  void PlayHuoAni() {
    // A fire still burning when the balloon lifts off goes out; it must not cancel the win's own call.
    if (IsWon()) return;
    isPlay = true;
    if (index <= 2) {
      Node& step = Obj_huo->Child(index++);
      step.SetActive(true);
      step.Require<SkeletonView>().Play("animation", true);
      CallLater(&GameLevel1135::PlayHuoAni, 0.5f);
      return;
    }
    CancelCalls(&GameLevel1135::PlayHuoAni);
    ShowError();
    ResetGame();
  }

  void ShowError() {
    isPlay = false;
    ShowWrong({.block = false});
  }

  void ResetGame() {
    index = 0;
    Require("Items/you").SetActive(true);
    Require("Items/jiandao").SetActive(true);
    for (Node* step : Obj_huo->Children()) step->SetActive(false);
  }

  void Success() { ShowRightAndComplete(); }

  Ref<Node> Obj_huo, Obj_qiqiu, Obj_wang, Obj_hsadai, ItemRoot;
  std::vector<Ref<AButton>> items;
  int index = 0;
  bool isPlay = false;
  int dragCount = 0;
};
REGISTER_COMPONENT(GameLevel1135);

}  // namespace Tolvan
