#include "levels/Level.h"
#include "levels/families/LooseWord.h"

namespace Tolvan {

// The captain has lost his hook. Nothing on deck will do, tapped or held to his cuff, but the question mark has just
// the right shape.
class GameLevel1027 final : public BaseGameMode {
  void InitEvent() override {
    WireButtons(Require("Items"), {this, [this](Node& item) { ShowWrongAt(item); }});
    // What lies about can be picked up and tried on him, and is just as wrong.
    for (auto path : {"Items/Banana", "Items/Plunger", "Items/Crab", "Items/Parrot"}) drop.Watch(Require(path));
    for (auto path : {"Items/role", "Items/role/Rig/Body/ArmR/Cuff"})
      drop.Onto(Require(path), [this](Node& item) { ShowWrongAt(item); });
    wenhao = Require("title/wenhao");
    LoosenWord(*wenhao).onEndDragCB = {this, &GameLevel1027::OnDragEnd};
  }

  // Level with the target, or straight above or below it, is near enough.
  bool CheckBorder(Vec2 pos) const {
    const Vec2 gap = glm::abs(pos - Require("targetPos").Position());
    return gap.x <= 0.2f || gap.y <= 0.2f;
  }

  void OnDragEnd() {
    if (!CheckBorder(wenhao->Position()) || !Win()) return;
    const Node& cuff = Require("pos");
    wenhao->SetPosition(cuff.Position());
    Tweens::Scale(*wenhao, cuff.scale, 0.3f).Ease(Ease::OutBack);
    wenhao->Require<DragItem>().SetEnabled(false);
    RunRoutine(Success());
  }

  Routine Success() {
    co_await Seconds(0.3f);
    Require("Items/role").SetActive(false);
    Require("role").SetActive(true);
    CompleteAfter(1);
  }

  Ref<Node> wenhao;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1027);

}  // namespace Tolvan
