#include "engine/ui/Slider.h"
#include "levels/Level.h"

namespace Tolvan {

// Grandpa cannot hear his favourite song: the radio is turned nearly all the way down. Tap it and push its volume to
// half or more. Handing him anything is wrong.
class GameLevel1092 final : public BaseGameMode {
  void InitEvent() override {
    sliderYinliang = Require<Slider>("bg/Obj_yinliang/Slider");
    skeletonYinyue = Require<SkeletonView>("bg/SkeletonYinfu");
    Obj_role1 = Require("bg/chuang/Obj_role1");
    Obj_role2 = Require("bg/chuang/Obj_role2");
    Require<AButton>("bg/Btn_yinxiang").SetClickCallback(this, &GameLevel1092::ClickBtn_yinxiang);
    Obj_bg = Require("bg");
    sliderYinliang->onValueChanged.Add(this, &GameLevel1092::OnVolume);
    Obj_yinliang = Require("bg/Obj_yinliang");
    ItemRoot = Require("Items");
    for (Node* item : ItemRoot->Children())
      if (item->Get<AButton>()) drop.Watch(*item);
    drop.Onto(*Obj_bg, [this](Node& item) { ShowWrongAt(item); });
  }

  void ClickBtn_yinxiang() {
    if (Obj_yinliang->IsActive()) return;
    Obj_yinliang->SetActive(true);
    Utils::PlayAudio("Level1092/click");
  }

  void OnVolume(float value) {
    if (value < 0.5f || isEnd) return;
    isEnd = true;
    if (!Win()) return;
    // Clearing the list from inside one of its listeners is safe: the slider calls a snapshot.
    sliderYinliang->onValueChanged.Clear();
    Tweens::Value(*sliderYinliang, value, 1, 0.3f, [slider = sliderYinliang](float v) { slider->SetValue(v); });
    skeletonYinyue->GetNode().SetActive(true);
    skeletonYinyue->Play("animation", true);
    Obj_role1->SetActive(false);
    Obj_role2->SetActive(true);
    Utils::PlayAudio("Level1092/song");
    CompleteAfter(1);
  }

  Ref<Node> Obj_role1, Obj_role2, Obj_bg, Obj_yinliang, ItemRoot;
  Ref<Slider> sliderYinliang;
  Ref<SkeletonView> skeletonYinyue;
  bool isEnd = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1092);

}  // namespace Tolvan
