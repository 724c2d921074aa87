#include "scenes/Story.h"

namespace Tolvan {

// The cellar, lit only by the moon. Six finds in, the bulb flickers and its pull cord comes down; pulling it shows who
// has been down here all along.
class SceneFour1050 final : public SceneObjectBase {
  static constexpr size_t kCord = 6;
  static constexpr int kFindsBeforeFlicker = 6, kFlickerSteps = 5;
  static constexpr float kFlickerAfter = 1, kFlickerStep = 0.1f, kFigureAfter = 1;

  void Init() override {
    SceneObjectBase::Init();
    Obj_role = Require("Obj_window/role");
    Obj_mask = Require("Obj_window/mask");
    Obj_liang = Bg("Obj_temp/Obj_liang");
    Obj_an = Bg("Obj_temp/Obj_an");
    if (Node* cord = ItemAt(kCord))
      cord->Require<AButton>().onClick.Add(this, [this] { CallLater(&SceneFour1050::ShowRole, kFigureAfter); });
  }

  float DelaySwitchScene() override { return 1.5f; }

  void ShowRole() {
    Obj_role->SetActive(true);
    ShowDark(false);
    Utils::PlayAudio("Level4050/jianjiao");
  }

  void CheckCondition() override {
    if (FoundCount() == kFindsBeforeFlicker) CallLater(&SceneFour1050::DelayPlay, kFlickerAfter);
  }

  void DelayPlay() { RunRoutine(PlayAni()); }

  // Dark, lit, dark, lit, dark.
  Routine PlayAni() {
    for (int step = 0; step < kFlickerSteps; ++step) {
      ShowDark(step % 2 == 0);
      co_await Seconds(kFlickerStep);
    }
    if (Node* cord = ItemAt(kCord)) Reveal(*cord);
  }

  void ShowDark(bool dark) {
    Obj_an->SetActive(dark);
    Obj_liang->SetActive(!dark);
    Obj_mask->SetActive(dark);
  }

  Ref<Node> Obj_role, Obj_mask, Obj_liang, Obj_an;
};

REGISTER_COMPONENT(SceneFour1050);

}  // namespace Tolvan
