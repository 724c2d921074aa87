#include "levels/Level.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// The hypnotist has nothing to swing, and a trumpet or a drum only startles his volunteer awake. The volunteer brought
// the swinging thing himself: the watch on his wrist.
class GameLevel1119 final : public BaseGameMode {
  void InitEvent() override {
    SkeletonCuiMianShi = Require<SkeletonView>("bg/SkeletonCuimian");
    SkeletonCuiMianShi->Play("animation", true);
    SkeletonShui = Require<SkeletonView>("SkeletonShui");
    Obj_bingren = Require("bg/Obj_bingren");
    Obj_kun = Require("bg/Obj_bingren/Obj_kun");
    Obj_biao = Require("bg/Obj_bingren/Obj_biao");
    Obj_biaodai = Require("bg/Obj_bingren/dai/Obj_biaodai");
    Obj_shui = Require("bg/Obj_bingren/Obj_shui");
    Obj_ga = Require("bg/Obj_bingren/Obj_ga");
    ItemRoot = Require("Items");
    Obj_biao->Add<UIFollowTwo>().SetTarget(Obj_biaodai);
    // The strap stays wherever it is let go, also when that drop is not judged.
    drop.Watch<DragItemToPosition>(Require("bg/Obj_bingren/dai"));
    for (AButton* item : ItemRoot->GetInChildren<AButton>()) {
      items.emplace_back(*item);
      drop.Watch(item->GetNode());
    }
    drop.Onto(SkeletonCuiMianShi->GetNode(), [this](Node& item) { TriggerStay(item); });
  }

  // What the hypnotist does with a thing, and how the volunteer takes it.
  struct Reaction {
    std::string_view item, animation, name;
  };
  static constexpr Reaction kReactions[] = {
      {"zhen", "animation3", "zhen"}, {"chui", "animation2", "chui"}, {"dai", "animation4", "biao"}};

  void TriggerStay(Node& other) {
    if (isPlay) return;
    const Reaction* reaction = std::ranges::find(kReactions, other.name, &Reaction::item);
    // Anything else is no part of the act, and stays where it is.
    if (reaction == std::end(kReactions)) return;
    isPlay = true;
    if (other.name == "dai") Obj_biao->SetActive(false);
    other.SetActive(false);
    CallLater(&GameLevel1119::SetPlay, 1.5f);
    SkeletonCuiMianShi->SetToSetupPose();
    SkeletonCuiMianShi->ClearTrack();
    SkeletonCuiMianShi->Play(reaction->animation);
    RunRoutine(PlayAnimation(std::string(reaction->name)));
  }

  void SetPlay() { isPlay = false; }

  Routine PlayAnimation(std::string name) {
    if (name == "biao") {
      if (!Win()) co_return;
      Utils::PlayAudio("Level1119/tick");
      co_await Seconds(2.6f);
      Obj_kun->SetActive(false);
      Obj_shui->SetActive(true);
      SkeletonShui->GetNode().SetActive(true);
      SkeletonShui->Play("animation", true);
      Utils::PlayAudio("Level1119/snore");
      co_await Seconds(0.5f);
      ShowRightAndComplete();
      co_return;
    }
    Utils::PlayAudio(name == "zhen" ? "Level1119/whistle" : "Level1119/drum");
    co_await Seconds(0.5f);
    Obj_kun->SetActive(false);
    Obj_ga->SetActive(true);
    ShowWrong({.block = false});
    co_await Seconds(0.5f);
    ResetGame();
  }

  void ResetGame() {
    Obj_kun->SetActive(true);
    Obj_ga->SetActive(false);
    Require("Items/zhen").SetActive(true);
    Require("Items/chui").SetActive(true);
    SkeletonCuiMianShi->SetToSetupPose();
    SkeletonCuiMianShi->ClearTrack();
    SkeletonCuiMianShi->Play("animation", true);
  }

  Ref<Node> Obj_bingren, Obj_kun, Obj_biao, Obj_biaodai, Obj_shui, Obj_ga, ItemRoot;
  std::vector<Ref<AButton>> items;
  Ref<SkeletonView> SkeletonCuiMianShi, SkeletonShui;
  bool isPlay = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1119);

}  // namespace Tolvan
