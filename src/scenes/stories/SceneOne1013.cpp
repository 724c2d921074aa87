#include "scenes/Story.h"

namespace Tolvan {

// Grandpa's hall on his birthday: his phone, his tablets and his slippers each open a close-up, and the chart waits
// under the basket.
class SceneOne1013 final : public SceneObjectBase {
  static constexpr size_t kPhone = 1, kChart = 3, kTablets = 4, kSlippers = 5;

  void Init() override {
    SceneObjectBase::Init();
    Obj_box = Bg("Obj_box");
    Obj_temp = Require("Obj_temp");
    BtnMask = Require<AButton>("Obj_temp/BtnMask");
    Obj_xieyi = Require("Obj_temp/Obj_xieyi");
    Obj_shouji = Require("Obj_temp/Obj_shouji");
    Obj_yao = Require("Obj_temp/Obj_yao");

    BtnMask->SetClickCallback(this, &SceneOne1013::ClickBtnMask);
    Obj_box->Require<AButton>().SetClickCallback(this, &SceneOne1013::LiftBox);
    ShowOnFind(kSlippers, Obj_xieyi);
    ShowOnFind(kPhone, Obj_shouji);
    ShowOnFind(kTablets, Obj_yao);
  }

  float DelaySwitchScene() override { return 1.5f; }

  void ShowOnFind(size_t index, const Ref<Node>& closeUp) {
    if (Node* item = ItemAt(index))
      item->Require<AButton>().onClick.Add(this, [this, closeUp] {
        BtnMask->GetNode().SetActive(true);
        closeUp->SetActive(true);
      });
  }

  // The chart pops up as the basket goes, so that it is seen to be there for the taking.
  void LiftBox() {
    Utils::PlayAudio("story/rustle");
    Obj_box->SetActive(false);
    Node* chart = ItemAt(kChart);
    if (!chart) return;
    Reveal(*chart);
    chart->scale = Vec2{0.6f};
    Tweens::Scale(*chart, 1, 0.3f).Ease(Ease::OutBack);
  }

  void ClickBtnMask() { PutAway(BtnMask->GetNode(), {Obj_xieyi.Get(), Obj_shouji.Get(), Obj_yao.Get()}); }

  Ref<Node> Obj_box, Obj_temp, Obj_xieyi, Obj_shouji, Obj_yao;
  Ref<AButton> BtnMask;
};

REGISTER_COMPONENT(SceneOne1013);

}  // namespace Tolvan
