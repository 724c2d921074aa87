/*
 * Items are dropped either on each other or on the figure. When Item1 and Item3 meet, both vanish
 * and item4 takes their place, and dropping item4 on the figure wins. Two of the other items play
 * a wrong-colour animation, during which isPlay turns further drops on the figure away.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// There is no green for the frog: dip the yellow brush in the blue pot, and paint him with that.
class GameLevel1041 final : public BaseGameMode {
  void InitEvent() override {
    SkeleonHuakuang = Require<SkeletonView>("huakuang");
    item4 = Require("item4");
    // Item4 is watched from the start, so it can be dropped on the figure as soon as mixing brings
    // it up.
    drop.Watch(*item4);
    for (Node* item : Require("Items").Children()) drop.Watch(*item);
    drop.Onto(SkeleonHuakuang->GetNode(), [this](Node& item) { TriggerStayHuaKuang(item); });
    // Wired in both directions, so either item may be the one that is dragged.
    MixWhenDropped(Require("Items/Item1"), Require("Items/Item3"));
    MixWhenDropped(Require("Items/Item3"), Require("Items/Item1"));
  }

  void MixWhenDropped(Ref<Node> item, Ref<Node> onto) {
    item->Add<TriggerComponent>().triggerStayCb = {
        this, [this, item, onto](Collider& other) {
          // Touching is not enough: the drop window must name this very item as the released one,
          // and the other collider must belong to the expected partner.
          if (drop.Released() != item.Get() || &other.GetNode() != onto.Get()) return;
          item4->SetPosition(onto->Position());
          item4->SetActive(true);
          item->SetActive(false);
          onto->SetActive(false);
        }};
  }

  void TriggerStayHuaKuang(Node& item) {
    if (isPlay) return;
    if (item.name == "item4")
      PaintGreen();
    else if (item.name == "Item1")
      PaintWrongColour(item.Child(1), "animation2");
    else if (item.name == "Item2")
      PaintWrongColour(item.Child(1), "animation3");
    else
      ShowWrongAt(item);
  }

  void PaintGreen() {
    Win();
    SkeleonHuakuang->GetNode().SetActive(false);
    item4->SetActive(false);
    Require("correct").SetActive(true);
    Utils::PlayAudio("Level1041/croak");
    CompleteAfter(1);
  }

  // The animation has a tool of its own, which stands in for the one that was dropped.
  void PaintWrongColour(Ref<Node> tool, const char* animation) {
    isPlay = true;
    tool->SetActive(false);
    // Completion puts the tool back, returns to the idle loop and lifts the lock. If isPlay stayed
    // true, no later drop on the figure would count, not even that of item4.
    SkeleonHuakuang->Play(animation).OnComplete({this, [this, tool] {
                                                   tool->SetActive(true);
                                                   SkeleonHuakuang->Play("animation", true);
                                                   isPlay = false;
                                                 }});
    CallLater([this] { ShowWrongAt(Require("pos"), {.block = false}); }, 1);
  }

  Ref<SkeletonView> SkeleonHuakuang;
  Ref<Node> item4;
  DropWindow drop{this, 0.1f};
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1041);

}  // namespace Tolvan
