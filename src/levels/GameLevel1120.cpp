#include "engine/animation/Animator.h"
#include "levels/Level.h"
#include "mechanics/NumberPicker.h"
#include "mechanics/rub/Rub.h"

namespace Tolvan {

// Two zebras, but one is a donkey in wet paint. The count is only right once he has been rubbed clean.
class GameLevel1120 final : public BaseGameMode {
  static constexpr int kAnswer = 1, kHighest = 5;

  void InitEvent() override {
    rectTrans = Require("Items/Obj_target");
    rectTrans1 = Require("Items/target");
    auto& paint = Require<Rub>("tarBg");
    paint.brushSize = 25;
    paint.rate = 50;
    paint.eraserEndEvent = {this, &GameLevel1120::Unmask};

    number.Wire(Require<AButton>("jianBtn"), Require<AButton>("addBtn"), Require<Label>("countBg/count"),
                {.min = 1, .max = kHighest, .wraps = true});
    Require<AButton>("okBtn").SetClickCallback(this, &GameLevel1120::ClickOk);
  }

  // Until he is found out, the donkey even breathes like the zebra.
  void OnUpdate() override {
    if (!IsOk) rectTrans->scale = rectTrans1->scale;
  }

  void Unmask() {
    IsOk = true;
    rectTrans->scale = Vec2{1};
    rectTrans->Require<Animator>().SetEnabled(true);
  }

  void ClickOk() {
    if (number.Value() != kAnswer || !IsOk) {
      ShowWrong();
    } else if (Win()) {
      CompleteAfter(0.5f);
    }
  }

  Ref<Node> rectTrans, rectTrans1;
  NumberPicker number;
  bool IsOk = false;
};
REGISTER_COMPONENT(GameLevel1120);

}  // namespace Tolvan
