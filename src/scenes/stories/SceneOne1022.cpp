#include "engine/ui/Label.h"
#include "scenes/Story.h"

namespace Tolvan {

// The hotel lift goes deeper than its board: keep pressing down, and the doors open on floor -18.
class SceneOne1022 final : public SceneObjectBase {
  static constexpr size_t kFirstBelow = 5, kLastBelow = 11;
  static constexpr size_t kLitCorner = 1;

 public:
  SceneOne1022() : ints{-1, -5, -15, -18} {}

 private:
  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Bg("Obj_temp");
    Obj_liang = Bg("Obj_temp/Obj_liang");
    Obj_guimenguan = Bg("Obj_temp/Obj_guimenguan");
    Obj_shouji = Bg("Obj_temp/Obj_shouji");
    Obj_men = Bg("Obj_temp/Obj_men");
    Txt_Ceng = Bg<Label>("Obj_temp/Txt_Ceng");
    BtnDianti = Bg<AButton>("Obj_temp/BtnDianti");
    BtnShouji = Bg<AButton>("Obj_temp/BtnShouji");
    BtnDianti->SetClickCallback(this, &SceneOne1022::ClickBtnDianti);
    BtnShouji->SetClickCallback(this, &SceneOne1022::LightCorner);
  }

  void LightCorner() {
    Obj_shouji->SetActive(true);
    if (Node* prints = ItemAt(kLitCorner)) Reveal(*prints);
  }

  void ClickBtnDianti() {
    const auto floors = static_cast<int>(ints.size());
    index = std::min(index + 1, floors - 1);
    Txt_Ceng->SetText(std::to_string(ints[index]));
    // Still on the way down: the button calls for another press.
    BtnDianti->Require("Pulse").SetActive(index < floors - 1);
    if (index < floors - 1) return;
    Obj_liang->SetActive(false);
    BtnDianti->SetEnabled(false);
    SetTappable(BtnDianti->GetNode(), false);
    Obj_guimenguan->SetActive(true);
    Obj_men->SetActive(false);
    Utils::PlayAudio("story/slide");
    for (size_t i = kFirstBelow; i <= kLastBelow; ++i)
      if (Node* item = ItemAt(i)) Reveal(*item);
  }

  Ref<Node> Obj_temp, Obj_liang, Obj_guimenguan, Obj_shouji, Obj_men;
  Ref<Label> Txt_Ceng;
  Ref<AButton> BtnDianti, BtnShouji;
  // The floor shown, from the list of floors in order.
  int index = -1;
  std::vector<int> ints;
};

REGISTER_COMPONENT(SceneOne1022);

}  // namespace Tolvan
