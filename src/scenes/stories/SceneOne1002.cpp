/*
 * Runs three separate finds: watering a seedling, pulling a quilt away and opening a box that
 * sticks. InitEvent wires the handlers and sets the starting look. Watering goes round in a loop,
 * from OnDragWater, which checks the drop, through OnWater, which plays the animation, to
 * WaterEnd, which shows the growth.
 */
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// Grandma's yard: the seedling needs three waterings, the quilt hides her trousers, and the lunch box sticks.
class SceneOne1002 final : public SceneObjectBase {
  static constexpr int kWaterings = 3;

  void InitEvent() override {
    watering = Bg<SkeletonView>("Bones/SkeletonView (jiaoshui)");
    waterObj = Bg("move/WaterImage");
    quiltObj = Bg("move/quilt");
    Bg<AButton>("move/box1").onClick.Add(this, &SceneOne1002::ClickBox);
    waterObj->Add<DragItem>().SetOnEndDragListener({this, &SceneOne1002::OnDragWater});
    quiltObj->Add<DragItem>().SetOnEndDragListener({this, &SceneOne1002::OnDragQuilt});
    watering->GetNode().SetActive(false);
    SetGrown(false);
    SetBoxOpen(false);
    Conceal(Bg("Items/pantsBtn"));
  }

  void OnDragWater() {
    if (DragItem::IsInArea(waterObj, -220, -130, -161, -60)) OnWater();
  }

  // Counts before the animation starts, so WaterEnd reads the new total. The water stays hidden
  // until WaterEnd, which keeps a second pour from starting over the first.
  void OnWater() {
    if (waterCount >= kWaterings) return;
    ++waterCount;
    Utils::PlayAudio("story/water");
    watering->GetNode().SetActive(true);
    watering->Play("animation").OnComplete({this, &SceneOne1002::WaterEnd});
    waterObj->SetActive(false);
  }

  void WaterEnd() {
    watering->GetNode().SetActive(false);
    waterObj->SetActive(true);
    // Sized from 1, not from the last size: 1.4 after one watering, 1.8 after two.
    Tweens::Scale(Bg("images/vegetable1"), 1 + 0.4f * waterCount, 0.3f);  // Shows that more water will do more.
    if (waterCount < kWaterings) return;
    Utils::PlayAudio("story/boing");
    waterObj->Require<DragItem>().SetEnabled(false);
    SetGrown(true);
  }

  void SetGrown(bool grown) {
    Bg("images/vegetable1").SetActive(!grown);
    Bg("images/vegetable2").SetActive(grown);
    Reveal(Bg("Items/vegetableBtn"), grown);
  }

  void OnDragQuilt() {
    Utils::PlayAudio("story/rustle");
    quiltObj->SetActive(false);
    Reveal(Bg("Items/pantsBtn"));
  }

  void ClickBox() {
    // The first tap makes the count 1 and the box shakes; the second makes it 2 and opens it.
    const bool opens = ++clickBoxCount >= 2;
    Utils::PlayAudio(opens ? "story/unlock" : "story/knock");
    if (!opens) PropAnswers::Shake(Bg("move/box1"));  // The lid sticks, and is seen to.
    SetBoxOpen(opens);
  }

  void SetBoxOpen(bool open) {
    Bg("move/box1").SetActive(!open);
    Bg("move/box2").SetActive(open);
    Reveal(Bg("Items/baoziBtn"), open);
  }

  Ref<SkeletonView> watering;
  Ref<Node> waterObj, quiltObj;
  int waterCount = 0;
  int clickBoxCount = 0;
};

REGISTER_COMPONENT(SceneOne1002);

}  // namespace Tolvan
