/*
 * Takes two ingredients into a glass, mixes them on a phone shake and wins on a click on the
 * glass. EndDrag raises one flag per ingredient, RefreshPanel turns the pair into isShake, and
 * ClickBeizi reads isShake to choose between the win and the error. isDragIng mutes ShowError
 * while an item is being dropped in.
 */
#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"
#include "mechanics/sensors/ShakePhone.h"

namespace Tolvan {

// A milkshake wants shaking: strawberries and milk go into the glass, a shake of the phone mixes them, and only then is
// it ready to drink.
class GameLevel1193 final : public BaseGameMode {
  void InitEvent() override {
    Obj_beizi = Require("Obj_beizi");
    BtnBeizi = Require<AButton>("Obj_beizi");
    BtnBeizi->SetClickCallback(this, &GameLevel1193::ClickBeizi);
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, &GameLevel1193::ShowError});
    shake = GetNode().Add<ShakePhone>();
    shake->SetAction({this, &GameLevel1193::RefreshPanel}, 0.5f);
    for (const Ref<AButton>& item : items) {
      const Ref<Node> node = item->GetNode();
      auto& drag = node->Add<DragItem>();
      // Once raised over the glass, the flag stays up until EndDrag, even if the item is pulled
      // out again.
      drag.onDragCB = {this, [this, node] {
                         if (IsInCup(*node)) isDragIng = true;
                       }};
      drag.onEndDragCB = {this, [this, node] { EndDrag(*node); }};
    }
    Obj_ceng1 = Require("Obj_ceng1");
    Obj_ceng2 = Require("Obj_ceng2");
    Obj_hunhe = Require("Obj_hunhe");
  }

  static bool IsInCup(const Node& item) { return DragItem::IsInArea(item, -59, 32, -133, 44); }

  void EndDrag(Node& item) {
    // Lowered before the area test, so that a drop outside the glass also ends the mute.
    isDragIng = false;
    if (!IsInCup(item)) return;
    item.SetActive(false);
    Utils::PlayAudio("Level1193/pour");
    if (item.name == "kafei") {
      Obj_ceng2->SetActive(true);
      // If kafei comes first, its layer takes the spot of Obj_ceng1; otherwise it stays where it
      // is.
      if (!isHaveNiunai) Obj_ceng2->SetPosition(Obj_ceng1->Position());
      Obj_ceng2->SetParent(Obj_beizi.Get());
      isHaveKafei = true;
    } else {
      Obj_ceng1->SetActive(true);
      if (isHaveKafei) Obj_ceng1->SetLocalPosition({-17, -74});
      Obj_ceng1->SetParent(Obj_beizi.Get());
      isHaveNiunai = true;
    }
  }

  void RefreshPanel() {
    // The mix happens once; later shakes must not replay its sound.
    if (isShake) return;
    // A shake before both are in mixes nothing, and the glass waits for the next one.
    if (!isHaveKafei || !isHaveNiunai) {
      shake->isShark = false;
      return;
    }
    isShake = true;
    Obj_hunhe->SetActive(true);
    Utils::PlayAudio("Level1193/shake");
  }

  void ShowError(Node& node) {
    if (!isDragIng) ShowWrongAt(node);
  }

  void ClickBeizi() {
    // A click on a glass with nothing in it matches neither branch and has no effect.
    if (isShake) {
      if (!Win()) return;
      Require<ClipAnimation>().Play();
      Utils::PlayAudio("Level1193/slurp");
      CompleteAfter(1);
    } else if (isHaveKafei || isHaveNiunai) {
      ShowError(*Obj_beizi);
    }
  }

  Ref<Node> ItemRoot, Obj_beizi, Obj_ceng1, Obj_ceng2, Obj_hunhe;
  std::vector<Ref<AButton>> items;
  Ref<AButton> BtnBeizi;
  Ref<ShakePhone> shake;
  bool isDragIng = false, isHaveKafei = false, isHaveNiunai = false, isShake = false;
};
REGISTER_COMPONENT(GameLevel1193);

}  // namespace Tolvan
