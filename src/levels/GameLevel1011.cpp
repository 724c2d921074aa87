#include "levels/Level.h"

namespace Tolvan {

// Five cats are hiding from their bath, the last of them under the box.
class GameLevel1011 final : public BaseGameMode {
  static constexpr int kCats = 5;

  void InitEvent() override {
    WireButtons(Require("Items"), {this, &GameLevel1011::OnClickThis});
    Require("Items/box").Add<DragItemToPosition>();
  }

  void OnClickThis(Node& item) {
    if (item.name == "cat")
      FindCat(item.Require("kuang"));
    else if (item.name != "box")
      ShowWrongAt(item);
  }

  void FindCat(Node& frame) {
    if (frame.IsActive()) return;
    frame.SetActive(true);
    Utils::PlayAudio("other/cat");
    Require<Label>("count").SetText(fmt::format("{}/{}", ++index, kCats));
    if (index == kCats && Win()) CompleteAfter(1);
  }

  int index = 0;
};
REGISTER_COMPONENT(GameLevel1011);

}  // namespace Tolvan
