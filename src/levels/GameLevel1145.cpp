#include "levels/families/DecisiveDragLevel.h"
#include "mechanics/PropAnswers.h"

namespace Tolvan {

// Gifts and cake don't cheer him up: turn his frown upside down with a swipe.
class GameLevel1145 final : public DecisiveDragLevel {
 public:
  GameLevel1145() : DecisiveDragLevel("Items", std::nullopt) {}

 private:
  void InitEvent() override {
    DecisiveDragLevel::InitEvent();
    // A present pulled over to him, or a poke at his mouth, only gets a shrug.
    for (const Ref<AButton>& item : items)
      if (auto* nudge = item->GetNode().Get<NudgeOnDrag>()) nudge->onNudged = {this, &GameLevel1145::PulledTo};
    Require<AButton>("bg/Obj_quxian1").SetClickCallback(this, &GameLevel1145::Shrug);
  }

  void WireDecider() override {
    Obj_shu = Require("Items/Obj_shu");
    DecideBySwipeUp(Require("bg/Obj_quxian1"), 5);
  }

  void PulledTo(Vec2 world) {
    if (Require("Items/Obj_role1").WorldBounds().Contains(world)) Shrug();
  }

  void Shrug() {
    if (IsWon()) return;
    auto& boy = Require<SkeletonView>("Items/Obj_role1");
    boy.Play("shrug");
    boy.Queue("idle", true);
    Node& frown = Require("bg/Obj_quxian1/Curve");
    if (!Tweens::IsTweening(frown)) PropAnswers::Swing(frown);
    Utils::PlayAudio("Level1145/hmph");
  }

  void Decide() override {
    if (!Win()) return;
    Require("bg/Obj_quxian1").SetActive(false);
    Require("bg/Obj_quxian2").SetActive(true);
    Require("bg/Obj_role2").SetActive(true);
    Require("Items/Obj_role1").SetActive(false);
    Utils::PlayAudio("Level1145/boing");
    CompleteAfter(1);
  }

  Ref<Node> Obj_shu;
};
REGISTER_COMPONENT(GameLevel1145);

}  // namespace Tolvan
