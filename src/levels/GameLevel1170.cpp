#include <cmath>

#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// Nine windows say goodnight in turn, 1 to 9. Once 1 and 2 have heard it, the rest shut their shutters, so the
// numbers must be learnt while they still show. A wrong window starts the round again; the shutters go on closing
// after every second goodnight from then on.
class GameLevel1170 final : public BaseGameMode {
  static constexpr float kTurnSeconds = 0.2f;

  void InitEvent() override {
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, &GameLevel1170::ClickCard});
  }

  // A window's face is its child 0 and its shutters child 1. Turning one about the upright axis narrows it.
  static Tween TurnTo(Node& side, float degrees) {
    return Tweens::ScaleX(side, std::cos(degrees * std::numbers::pi_v<float> / 180), kTurnSeconds);
  }
  static bool StaysOpen(const Node& card) { return card.name == "1" || card.name == "2"; }

  void ClickCard(Node& card) {
    // A wrong window already costs the round; taps until it restarts cost nothing more.
    if (resetting || std::ranges::find(haveIn, &card, &Ref<Node>::Get) != haveIn.end()) return;
    if (isRevers) RunRoutine(PlayCardAni(card));
    if (card.name != std::to_string(nums[index])) {
      if (!isRevers) {
        ShowError();
        return ResetGame();
      }
      // The shutters open first, so the wrong neighbour is seen.
      resetting = true;
      CallLater(&GameLevel1170::ShowError, 0.4f);
      return CallLater(&GameLevel1170::ResetGame, 0.6f);
    }
    ++index;
    haveIn.emplace_back(card);
    Utils::PlayAudio("Level1170/night");
    if (index == 2) {
      isRevers = true;
      PlayAni();
    }
    if (index == static_cast<int>(nums.size()) && Win()) {
      Require<ClipAnimation>().Play();
      Utils::PlayAudio("Level1170/lullaby");
      CompleteAfter(1);
    }
  }

  Routine PlayCardAni(Ref<Node> card) {
    TurnTo(card->Child(1), 90);
    co_await Seconds(kTurnSeconds);
    if (card) TurnTo(card->Child(0), 0);
  }

  // The faces turn away, and the shutters swing shut behind them.
  void PlayAni() {
    Utils::PlayAudio("Level1170/shutters");
    for (const Ref<AButton>& item : items) {
      Node& card = item->GetNode();
      if (!StaysOpen(card)) TurnTo(card.Child(0), 90).OnComplete({this, &GameLevel1170::Play});
    }
  }

  void Play() {
    for (const Ref<AButton>& item : items) {
      Node& card = item->GetNode();
      if (StaysOpen(card)) continue;
      card.Child(1).SetActive(true);
      card.Child(0).scale.x = 0;
      TurnTo(card.Child(1), 0);
    }
  }

  void ShowError() { ShowWrong(); }

  void ResetGame() {
    for (const Ref<AButton>& item : items) {
      Node& card = item->GetNode();
      for (Node* side : {&card.Child(0), &card.Child(1)}) Tweens::Kill(*side);
      card.Child(0).scale.x = 1;
      card.Child(0).SetActive(true);
      // Hidden, the shutters wait edge-on, so that they swing shut again next time.
      card.Child(1).scale.x = 0;
      card.Child(1).SetActive(false);
    }
    index = 0;
    haveIn.clear();
    resetting = false;
  }

  Ref<Node> ItemRoot;
  std::vector<Ref<AButton>> items;
  int index = 0;
  std::vector<int> nums{1, 2, 3, 4, 5, 6, 7, 8, 9};
  bool isRevers = false;
  bool resetting = false;
  std::vector<Ref<Node>> haveIn;
};
REGISTER_COMPONENT(GameLevel1170);

}  // namespace Tolvan
