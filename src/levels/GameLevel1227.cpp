#include "levels/Level.h"

namespace Tolvan {

// Rock, paper, scissors for Granny's treats. Whatever is played, she loses on purpose, and wins only the round that is
// for the broccoli.
class GameLevel1227 final : public BaseGameMode {
  static constexpr int kRounds = 5;
  static constexpr int kHerRound = 2;
  // Rock, paper and scissors, as on the buttons: each is beaten by the next.
  static constexpr const char* kHands[] = {"animation4", "animation2", "animation3"};

  void InitEvent() override {
    SkeletonNan = Require<SkeletonView>("Obj_nan/SkeletonNan");
    SkeletonNv = Require<SkeletonView>("Obj_nv/SkeletonNv");
    SkeletonAiXin = Require<SkeletonView>("SkeletonAiXin");
    SkeletonNan->Play("animation", true);
    SkeletonNv->Play("animation", true);
    for (int hand = 0; hand < 3; ++hand)
      Require<AButton>(fmt::format("Items/Btn{}", hand + 1)).SetClickCallback(this, [this, hand] { PlayRound(hand); });
  }

  void PlayRound(int hand) {
    if (std::exchange(isPlay, true)) return;
    CallLater(&GameLevel1227::IsPaly, 2);
    RunRoutine(TakeOffCloth(++clickCount));
    if (clickCount >= kRounds && Win()) CompleteAfter(2);
    PlayAni(SkeletonNan, hand);
    PlayAni(SkeletonNv, hand + (clickCount == kHerRound ? 1 : 2));
  }

  void IsPaly() { isPlay = false; }

  static void PlayAni(SkeletonView& arm, int hand) {
    arm.Play(kHands[hand % 3]);
    arm.Queue("animation", true, 1);
  }

  // Clears that round's stake off the tablecloth. The more she loses, the happier she is.
  Routine TakeOffCloth(int round) {
    static constexpr const char* kStakes[kRounds] = {"Obj_nv/Obj_yifu", "Obj_nan/Obj_nanyi", "Obj_nv/Obj_kuzi",
                                                     "Obj_nv/Obj_xiong", "Obj_nv/Obj_neiku"};
    static constexpr float kHeartScales[kRounds] = {1, 1, 1.1f, 1.2f, 1.3f};
    if (round > kRounds) co_return;
    co_await Seconds(0.5f);
    Require(kStakes[round - 1]).SetActive(false);
    Require("Obj_nv/Obj_biaoqing1").SetActive(round == kHerRound);
    Require("Obj_nv/Obj_biaoqing2").SetActive(round != kHerRound);
    SkeletonAiXin->GetNode().SetActive(round != kHerRound);
    SkeletonAiXin->GetNode().scale = Vec2(kHeartScales[round - 1]);
    if (round == 1) SkeletonAiXin->Play("animation", true);
    if (round == 4) Require("Obj_nv/Obj_shou").SetActive(true);
    if (round == kRounds) CrownTheWinner();
  }

  void CrownTheWinner() {
    Require("Obj_nv/Obj_shou2").SetActive(true);
    SkeletonNv->GetNode().SetActive(false);
    Require("SkeletonZan").SetActive(true);
    Require<SkeletonView>("SkeletonZan").Play("animation", true);
  }

  Ref<SkeletonView> SkeletonNan, SkeletonNv, SkeletonAiXin;
  int clickCount = 0;
  // A round is under way, and the buttons wait.
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1227);

}  // namespace Tolvan
