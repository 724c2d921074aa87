#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// Five things at a camp are shaped like letters: tap them in alphabetical order. The fifth tap decides.
class GameLevel1002 final : public BaseGameMode {
  void InitEvent() override { itemLsit = WireButtons(Require("Items"), {this, &GameLevel1002::OnClickThis}); }

  void OnClickThis(Node& letter) {
    Label& place = letter.Require<Label>("Txt_count");
    if (numList.size() == sequence.size() || !place.Text().empty()) return;
    Utils::PlayAudio("other/" + letter.name);
    numList.push_back(letter.name);
    place.SetText(std::to_string(numList.size()));
    if (numList.size() == sequence.size()) RunRoutine(IsSuccess());
  }

  Routine IsSuccess() { return numList == sequence ? Success() : StartOver(); }

  Routine Success() {
    Win();
    Require<ClipAnimation>().Play();
    co_await Seconds(1);
    ShowRight({this, [this] {
                 rightItem->GetNode().SetActive(false);
                 OnGameComplete();
               }});
  }

  // The list stays full until the numbers go, so a tap meanwhile cannot spoil the next attempt.
  Routine StartOver() {
    co_await Seconds(0.5f);
    numList.clear();
    for (const auto& button : itemLsit) button->Require<Label>("Txt_count").SetText("");
    ShowWrongAt(GetNode());
  }

  const std::vector<std::string> sequence{"A", "C", "F", "K", "O"};
  std::vector<std::string> numList;
  std::vector<Ref<AButton>> itemLsit;
};
REGISTER_COMPONENT(GameLevel1002);

}  // namespace Tolvan
