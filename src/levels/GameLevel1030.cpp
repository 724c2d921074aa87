#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/movers/SteadyMovers.h"

namespace Tolvan {

// A falling pig needs an umbrella, and half a melon on a candy cane is one. Neither helps alone, nor does the balloon.
class GameLevel1030 final : public BaseGameMode {
  void InitEvent() override {
    yusan = Require("yusan");
    drop.Watch(yusan);
    for (Node* item : Require("Items").Children()) drop.Watch(*item);
    for (auto path : {"Items/san", "Items/sanba"})
      Require(path).Add<TriggerComponent>().triggerStayCb = {this, &GameLevel1030::TriggerStay};
    Require<SkeletonView>("role").Play("animation", true);
    drop.Onto(Require("role"), [this](Node& item) { Excute(item); });
    for (Node* cloud : Require("ObjYun").Children()) cloud->Add<ObjMove>();
  }

  void TriggerStay(Collider& other) {
    if (&other.GetNode() != drop.Released() || (other.Name() != "san" && other.Name() != "sanba")) return;
    Require("Items/san").SetActive(false);
    Require("Items/sanba").SetActive(false);
    yusan->SetActive(true);
  }

  // What the pig makes of the thing he is given.
  void Excute(Node& item) {
    if (&item != yusan.Get()) return ShowWrongAt(item);
    if (!Win()) return;
    Require("state2").SetActive(true);
    Require<SkeletonView>("role").Play("animation2", true);
    yusan->SetActive(false);
    Require("ObjYun").SetActive(false);
    Tweens::LocalMoveY(Require("state2/diban"), -225, 0.5f).Ease(Ease::OutSine);
    CompleteAfter(1.5f);
  }

  Ref<Node> yusan;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1030);

}  // namespace Tolvan
