#include "levels/Level.h"

namespace Tolvan {

// Five doses cure the dragon. After the second, a look-alike bottle of chilli sauce slips in front of the syrup.
class GameLevel1035 final : public BaseGameMode {
  void InitEvent() override {
    SkeleonRole = Require<SkeletonView>("role");
    SkeleonRole->Play("animation", true);
    Require<AButton>("BtnYanYao1").SetClickCallback(this, &GameLevel1035::OnClick);
    Require<AButton>("BtnYanYao2").SetClickCallback(this, &GameLevel1035::OnClickYanYao2);
    Require("BtnYanYao2").Add<DragItemToPosition>().onDragCB = {this, [this] { isDragIng = true; }};
  }

  void OnClick() {
    if (IsWon()) return;
    Require<Label>("Txt_Count").SetText(std::to_string(++count) + "/5");
    SkeleonRole->Play("animation2");
    SkeleonRole->Queue("animation5", true, 1);
    if (count == 2) Require("BtnYanYao2").SetActive(true);
    if (count < 5) return;
    Win();
    SkeleonRole->SetSkin("cured");
    CallLater([this] { ShowRightAndCompleteAt(Below(Require("role"))); }, 1);
  }

  void OnClickYanYao2() {
    if (isDragIng) return;
    SkeleonRole->Play("animation4");
    SkeleonRole->Queue("animation", true, 1);
    CallLater([this] { ShowWrongAt(Below(Require("role"))); }, 0.5f);
  }

  Ref<SkeletonView> SkeleonRole;
  int count = 0;
  // The sauce has been moved, and is harmless from then on.
  bool isDragIng = false;
};
REGISTER_COMPONENT(GameLevel1035);

}  // namespace Tolvan
