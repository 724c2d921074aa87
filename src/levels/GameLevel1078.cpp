#include "levels/Level.h"
#include "mechanics/sensors/ShakePhone.h"

namespace Tolvan {

// Stranded at low tide. Nothing on the sand floats the boat; a shake of the phone sends the waves in, and then the boat
// sails.
class GameLevel1078 final : public BaseGameMode {
  void InitEvent() override {
    Obj_shui = Require("Obj_shui");
    ItemRoot = Require("Items");
    WireButtons(*ItemRoot, {this, &GameLevel1078::ShowError});
    shakeItem = GetNode().Add<ShakePhone>();
    shakeItem->SetAction({this, &GameLevel1078::RefreshPanel}, 0.5f);
  }

  void RefreshPanel() {
    if (std::exchange(isFinish, true)) return;
    Obj_shui->SetActive(true);
    Utils::PlayAudio("Level1078/waves");
    // Afloat, the boat no longer lies on its side.
    Tweens::Rotate(Require("Items/success"), 0, 0.8f);
  }

  void ShowError(Node& item) {
    if (!isFinish || item.name != "success") return ShowWrongAt(RightOf(item, 0.7f));
    if (!Win()) return;
    Tweens::Rotate(item, 0, 0.4f);
    Tweens::LocalMove(item, item.LocalPosition() + Vec2{90, 60}, 1);
    Utils::PlayAudio("Level1078/sail");
    CallLater(&GameLevel1078::Success, 1);
  }

  void Success() { ShowRightAndCompleteAt(RightOf(Require("Items/success"), 0.7f)); }

  Ref<Node> Obj_shui, ItemRoot;
  Ref<ShakePhone> shakeItem;
  bool isFinish = false;
};
REGISTER_COMPONENT(GameLevel1078);

}  // namespace Tolvan
