#include "levels/Level.h"
#include "levels/families/LooseWord.h"

namespace Tolvan {

// Nothing in the snow will light the logs. The only fire to be had is the word in the question.
class GameLevel1033 final : public BaseGameMode {
  void InitEvent() override {
    Require<SkeletonView>("bg/role1").Play("animation", true);
    Require<SkeletonView>("bg/chai/huo").Play("idle", true);
    WireButtons(Require("bg/chai"), {this, [this](Node& logs) { ShowWrongAt(logs); }});
    for (AButton* button : Require("Items").GetInChildren<AButton>()) {
      Node& item = button->GetNode();
      item.Add<DragItem>().onEndDragCB = {this, [this, item = Ref(item)] { ShowWrongAt(*item); }};
    }
    LoosenWord(Require("title/Txt_huo"));
    drop.Watch(Require("title/Txt_huo"));
    drop.Onto(Require("bg/chai"), [this](Node& word) { Kindle(word); });
  }

  void Kindle(Node& word) {
    if (!Win()) return;
    word.SetActive(false);
    Require("bg/chai/huo").SetActive(true);
    Require<SkeletonView>("bg/role1").Play("animation2", true);
    CompleteAfter(1);
  }

  DropWindow drop{this, DropWindow::kUntilNextPress};
};
REGISTER_COMPONENT(GameLevel1033);

}  // namespace Tolvan
