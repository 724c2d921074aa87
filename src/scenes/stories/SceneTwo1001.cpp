#include "scenes/Story.h"

namespace Tolvan {

// The parlour is dark until the lamp is lit. Reading the newspaper conjures up the magician, who drops his wand.
class SceneTwo1001 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    Obj_baozhi = Require("Obj_window/Btn_baozhi");
    Obj_role = Require("Obj_window/Obj_role");
    Obj_baozhi->Require<AButton>().SetClickCallback(this, &SceneTwo1001::ReadNewspaper);
    Bg<AButton>("Obj_temp/Obj_mask").SetClickCallback(this, &SceneTwo1001::ClickMask);
    Bg<AButton>("Obj_temp/BtnDeng").SetClickCallback(this, &SceneTwo1001::ClickDeng);
    Clue("Newspaper").Require<AButton>().SetClickCallback(this, &SceneTwo1001::ClickBaoZhi);
    for (Node* item : ItemRoot->Children()) Conceal(*item);
    // It only sends the magician away, so it lets taps through to the room until he comes.
    SetTappable(Bg("Obj_temp/Obj_mask"), false);
  }

  void ClickDeng() {
    Utils::PlayAudio("story/switch");
    Bg<AButton>("Obj_temp/BtnDeng").SetEnabled(false);
    for (Node* item : ItemRoot->Children()) Reveal(*item);
    Conceal(Clue("Wand"));
    RunRoutine(PlayKaideng());
  }

  Routine PlayKaideng() {
    const Ref<Node> darkness = Bg("Obj_temp/Obj_an");
    darkness->SetActive(false);
    co_await Seconds(0.1f);
    darkness->SetActive(true);
    co_await Seconds(0.1f);
    darkness->SetActive(false);
  }

  void ClickBaoZhi() {
    ClickClueItem(Clue("Newspaper"));
    Obj_baozhi->SetActive(true);
  }

  void ReadNewspaper() {
    Utils::PlayAudio("story/magic");
    Obj_baozhi->SetActive(false);
    Bg("Obj_temp/Obj_txt").SetActive(true);
    Obj_role->SetActive(true);
    SetTappable(Bg("Obj_temp/Obj_mask"), true);
    CallLater(&SceneTwo1001::CloseRole, 1);
  }

  void ClickMask() { SendMagicianAway(); }

  void SendMagicianAway() {
    Obj_role->SetActive(false);
    SetTappable(Bg("Obj_temp/Obj_mask"), false);
  }

  void CloseRole() {
    SendMagicianAway();
    Reveal(Clue("Wand"));
  }

  Ref<Node> Obj_baozhi, Obj_role;
};

REGISTER_COMPONENT(SceneTwo1001);

}  // namespace Tolvan
