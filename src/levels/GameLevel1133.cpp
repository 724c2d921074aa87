/*
 * Wins at the end of a drag on the fringe, which swaps one picture of the dog for another. While
 * the fringe is held, OnClickYu pauses the dog's Animator and shrinks the dog, and cb2 undoes
 * both. Clicks on the wired buttons are wrong, except while isDragIng is set.
 */
#include "engine/animation/Animator.h"
#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// A shaggy dog that bumps into everything: nothing is wrong with his eyes, his fringe covers them. Drag it aside.
class GameLevel1133 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("Items");
    Obj_gou = Require("Items/success/Obj_gou");
    Obj_gou1 = Require("Items/success/Obj_gou1");
    Obj_toufa = Require("Items/success/Obj_toufa");
    Obj_erduo = Require("Items/success/Obj_erduo");
    for (AButton* item : ItemRoot->GetInChildren<AButton>()) {
      // The dog itself gives no wrong answer: it is left out of both the callback and items.
      if (item->GetNode().name == "Obj_gou") continue;
      item->SetClickCallback(this, &GameLevel1133::ShowError, item->GetNode());
      items.emplace_back(*item);
    }

    auto& press = Obj_toufa->Add<LongPressButton>();
    press.transition = Button::Transition::None;
    press.my_longPressTime = 0;
    press.SetClickCallback(this, &GameLevel1133::OnClickYu);
    press.cb2 = {this, [this] {
                   Tweens::Scale(*Obj_gou, 1, 0.02f);
                   SetDogIdling(true);
                 }};
    auto& drag = Obj_toufa->Add<DragItem1>();
    drag.onDragCB = {this, [this](const PointerEvent& event) {
                       isDragIng = event.dragging;
                       Obj_erduo->SetActive(false);
                     }};
    drag.onEndDragCB = {this, [this] {
                          // Cleared before the Win test, so that a refused win cannot leave
                          // ShowError muted.
                          isDragIng = false;
                          if (!Win()) return;
                          Obj_toufa->SetActive(false);
                          Obj_gou1->SetActive(true);
                          Obj_gou->SetActive(false);
                          Utils::PlayAudio("Level1133/yip");
                          CompleteAfter(0.5f);
                        }};
  }

  // Held, the dog ducks a little.
  void OnClickYu() {
    // The Animator stops before the scale tween starts, as a running one could overwrite the 0.9.
    SetDogIdling(false);
    Tweens::Scale(*Obj_gou, 0.9f, 0.02f);
  }

  void SetDogIdling(bool idling) {
    // A dog without an Animator still scales; only the pausing is skipped.
    if (auto* idle = Obj_gou->Get<Animator>()) idle->SetEnabled(idling);
  }

  void ShowError(Node& item) {
    if (!isDragIng) ShowWrongAt(item);
  }

  Ref<Node> ItemRoot, Obj_gou, Obj_gou1, Obj_toufa, Obj_erduo;
  std::vector<Ref<AButton>> items;
  bool isDragIng = false;
};
REGISTER_COMPONENT(GameLevel1133);

}  // namespace Tolvan
