#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"
#include "mechanics/rub/Rub.h"

namespace Tolvan {

// The queen has never seen the nest on her head: her mirror is a painted portrait. Nothing on the table helps.
class GameLevel1144 final : public BaseGameMode {
  void InitEvent() override {
    Obj_huanghou = Require<Image>("bg/Obj_huanghou");
    auto& portrait = Require<Rub>("bg/Obj_gongzhu");
    portrait.rate = 50;
    portrait.eraserStartEvent = {this, [this] { Obj_huanghou->GetNode().SetActive(true); }};
    portrait.eraserEndEvent = {this, &GameLevel1144::Reflect};
    for (auto* button : Require("Items").GetInChildren<AButton>()) {
      const Ref<Node> item = button->GetNode();
      item->Add<DragItem>().onEndDragCB = {this, [this, item] { JudgeDrop(*item); }};
    }
  }

  // Anywhere above the table is a try; on the table it is only put back.
  void JudgeDrop(const Node& item) {
    if (DragItem::IsInArea(item, -361, 386, 46, 720)) ShowWrongAt(item);
  }

  // Input stays open until the tick.
  void Reflect() {
    Require("Obj_huanghou1").SetActive(false);
    Require("Obj_huanghou2").SetActive(true);
    Tweens::Fade(*Obj_huanghou, 1, 0.4f);
    CompleteAfter(1.4f);
  }

  Ref<Image> Obj_huanghou;
};
REGISTER_COMPONENT(GameLevel1144);

}  // namespace Tolvan
