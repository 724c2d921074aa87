#include "levels/Level.h"
#include "mechanics/movers/UIRandomMovement.h"
#include "mechanics/sensors/Pinch.h"

namespace Tolvan {

// The telescope is too weak, and nothing that flies by helps it. Zoom in on the star as on a photo: it is a star in
// sunglasses.
class GameLevel1061 final : public BaseGameMode {
  static constexpr float kBigEnough = 0.6f;

  void InitEvent() override {
    ItemRoot = Require("Items");
    for (AButton* button : ItemRoot->GetInChildren<AButton>()) {
      const Ref<Node> item = button->GetNode();
      auto& drag = drop.Watch(*item);
      drag.pointerDownCB = {this, [this, item] {
                              item->Require<UIRandomMovement>().SetEnabled(false);
                              drop.Close();
                            }};
      drag.onEndDragCB = {this, [this, item] {
                            item->Require<UIRandomMovement>().SetEnabled(true);
                            drop.Open(*item);
                          }};
      items.emplace_back(item);
    }
    drop.Onto(Require("bg/jing"), [this](Node& item) { ShowWrongAt(item); });
    Xingxing = Require("bg/Xingxing");
    Xing = Xingxing->Add<ScaleByTwoFinger>();
    Xing->SetTarget(Xingxing);
  }

  void OnFrame() override {
    if (isFinish) return;
    BaseGameMode::OnFrame();
    if (Xingxing->scale.x < kBigEnough) return;
    isFinish = true;
    if (!Win()) return;
    Xingxing->Require<SkeletonView>().Play("show");
    Require<SkeletonView>("bg/Mia").Play("startle");
    Require<SkeletonView>("bg/Mia").Queue("cheer", true);
    Utils::PlayAudio("Level1061/twinkle");
    CallLater([] { Utils::PlayAudio("other/camera"); }, 0.3f);
    CompleteAfter(1);
  }

  Ref<Node> ItemRoot, Xingxing;
  std::vector<Ref<Node>> items;
  Ref<ScaleByTwoFinger> Xing;
  // Anything let go of near the telescope within a second counts as given to it.
  DropWindow drop{this, 1};
  bool isFinish = false;
};
REGISTER_COMPONENT(GameLevel1061);

}  // namespace Tolvan
