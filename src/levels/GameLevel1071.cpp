/*
 * Dragging drives this level in two stages joined by isMove: EndBellyDrag sets it once the kitten
 * is out of the bowl, and until then TriggerStay marks any food as wrong. After that each accepted
 * food is moved to its place and locked there, and the third one claims the win and leads to
 * Success, which swaps the pictures.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"

namespace Tolvan {

// The mother cat is hungry, but her kitten is asleep in the bowl. Lift it onto the cushion first, then serve.
class GameLevel1071 final : public BaseGameMode {
  void InitEvent() override {
    Obj_Mao1 = Require("bg/Obj_Mao1");
    Obj_Duzi = Require("bg/Obj_Mao1/Obj_Duzi");
    Obj_Mao3 = Require("Obj_Mao3");
    ItemRoot = Require("Items");
    for (Node* food : ItemRoot->Children()) {
      if (!food->Get<AButton>()) continue;
      auto& drag = drop.Watch<DragItemToPosition>(*food);
      drag.onEndDragCB = {this, [this, food = Ref(*food)] { EndFoodDrag(*food); }};
    }
    Obj_Duzi->Add<DragItemToPosition>().onEndDragCB = {this, &GameLevel1071::EndBellyDrag};
    drop.Onto(*Obj_Mao1, [this](Node& food) { TriggerStay(food); });
  }

  // Foods stay where they are put on the shelf; anywhere lower they slide back.
  void EndFoodDrag(Node& food) {
    drop.Open(food);
    const Vec2 p = food.anchoredPosition;
    if (p.y <= 145 || p.y >= 513 || p.x <= -285) food.Require<DragItemToPosition>().ResetPosition();
  }

  void EndBellyDrag() {
    const Vec2 p = Obj_Duzi->anchoredPosition;
    // Strictly inside this box the kitten still counts as in the bowl: (0, 0) changes nothing,
    // while (100, 0) is past x 96 and opens the way for food. isMove never goes back to false.
    if (p.x > -153 && p.x < 96 && p.y > -85 && p.y < 47) return;
    Obj_Duzi->SetParent(&Require("Temp"));
    isMove = true;
    Utils::PlayAudio("Level1071/mew");
  }

  void TriggerStay(Node& food) {
    if (!isMove) return ShowWrongAt(food);
    static constexpr std::pair<std::string_view, std::string_view> kPlaces[] = {{"food1", "pos/pos1"},
                                                                                {"food2", "pos/pos2"}};
    std::string_view place = "pos/pos3";
    for (auto [name, path] : kPlaces)
      if (food.name == name) place = path;
    Tweens::Move(food, Require(place).Position(), 0.3f);
    Tweens::Scale(food, 0.6f, 0.3f);
    // A placed food loses its collider and its drag, so it cannot be dropped again and counted
    // twice.
    food.Require<Collider>().SetEnabled(false);
    food.Require<DragItemToPosition>().SetEnabled(false);
    Utils::PlayAudio("Level1071/plop");
    // Counts 1 and 2 return here; Win() is first asked at 3.
    if (++count <= 2 || !Win()) return;
    Tweens::LocalMove(*Obj_Duzi, {11, -41}, 0.2f);
    CallLater(&GameLevel1071::Success, 1);
  }

  void Success() {
    Obj_Mao1->SetActive(false);
    // EndBellyDrag took Obj_Duzi out from under Obj_Mao1, so hiding the mother does not hide it as
    // well.
    Obj_Duzi->SetActive(false);
    Obj_Mao3->SetActive(true);
    Utils::PlayAudio("Level1071/purr");
    ShowRightAndComplete();
  }

  Ref<Node> Obj_Mao1, Obj_Duzi, Obj_Mao3, ItemRoot;
  bool isMove = false;
  int count = 0;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1071);

}  // namespace Tolvan
