/*
 * Paints two fruits by drag and drop, using a short window after each release. The end of a drag
 * sets isStart, and the stay callbacks act only while it is set: between two paints they may mix
 * green, on a fruit they colour it and schedule CheckFailOrSuccess. That check waits, wins, or
 * shows the wrong answer and calls ResetGame, which readies the level for another try.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// Red for the apple, green for the pear, and no green paint: yellow dropped on blue mixes it. Both fruits are judged
// once both are painted.
class GameLevel1136 final : public BaseGameMode {
  // Links a paint's node name to its mark under bg and to the colour it gives a fruit.
  struct Colour {
    std::string_view item, mark;
    Color color;
  };
  static constexpr std::array<Colour, 4> kPaints = {{
      {"Obj_red", "bg/Obj_yanse1", {1, 0, 0, 1}},
      {"Obj_yellow", "bg/Obj_yanse2", {1, 0.92156863f, 0.015686275f, 1}},
      {"Obj_blue", "bg/Obj_yanse3", {0, 0, 1, 1}},
      {"Obj_green", "bg/Obj_yanse4", {0.23921569f, 0.59607846f, 0.21568628f, 1}},
  }};

  void InitEvent() override {
    Obj_fruit = Require("Obj_fruit");
    img1 = Obj_fruit->Child(0).Child(0).Require<Image>();
    img2 = Obj_fruit->Child(1).Child(0).Require<Image>();
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) {
      WireDrag(item->GetNode());
      item->GetNode().Add<TriggerComponent>().SetStayCallBack({this, &GameLevel1136::OnStayTriggerItem});
    }
    Obj_fruit->Child(0).Add<TriggerComponent>().SetStayCallBack({this, &GameLevel1136::OnStayTrigger});
    Obj_fruit->Child(1).Add<TriggerComponent>().SetStayCallBack({this, &GameLevel1136::OnStayTrigger1});
  }

  void WireDrag(Node& item) {
    auto& drag = item.Add<DragItem>();
    // Picking up a paint closes the window, so what it brushes on the way does not count.
    drag.pointerDownCB = {this, [this] { isStart = false; }};
    drag.onDragCB = {this, [this, item = Ref(item)] { curItemName = item->name; }};
    drag.onEndDragCB = {this, [this] {
                          isStart = true;
                          // The stay callbacks come from the colliders, not from the drag, so the
                          // flag has to outlast the release briefly. Without StopCheck, paints
                          // merely lying in contact would count later.
                          CallLater(&GameLevel1136::StopCheck, 0.02f);
                        }};
  }

  void StopCheck() { isStart = false; }

  // Yellow dropped on blue, or blue on yellow, makes green.
  void OnStayTriggerItem(Collider& other) {
    // The dragged paint decides which partner counts. With yellow dropped on blue, yellow's
    // callback sees Obj_blue and mixes; blue's callback sees Obj_yellow, which is not the partner
    // sought, and returns.
    if (!isStart || other.GetNode().name != (curItemName == "Obj_yellow" ? "Obj_blue"
                                             : curItemName == "Obj_blue" ? "Obj_yellow"
                                                                         : "")) {
      return;
    }
    for (auto path : {"Items/Obj_yellow", "Items/Obj_blue", "bg/Obj_yanse2", "bg/Obj_yanse3"})
      Require(path).SetActive(false);
    Require("bg/Obj_yanse4").SetActive(true);
    Node& green = Require("Items/Obj_green");
    green.SetActive(true);
    // Green can be mixed again after ResetGame, so its drag is added only if it has none yet.
    if (!green.Get<DragItem>()) WireDrag(green);
    Utils::PlayAudio("Level1136/mix");
  }

  void OnStayTrigger(Collider& other) {
    if (!isStart) return;
    // The numbers cross over: Child(0) uses isDone2 with isSuccess1, Child(1) uses isDone1 with
    // isSuccess2.
    isDone2 = true;
    isSuccess1 = other.GetNode().name == "Obj_red";
    Paint(other, *img1, 0.3f);
  }

  void OnStayTrigger1(Collider& other) {
    if (!isStart) return;
    isDone1 = true;
    isSuccess2 = other.GetNode().name == "Obj_green";
    Paint(other, *img2, 0.5f);
  }

  void Paint(Collider& other, Image& fruit, float judgeAfter) {
    Node& item = other.GetNode();
    item.SetActive(false);
    CheckCollider(item, fruit);
    Utils::PlayAudio("Level1136/splat");
    CallLater(&GameLevel1136::CheckFailOrSuccess, judgeAfter);
  }

  void CheckCollider(const Node& item, Image& fruit) {
    // One drop paints one fruit: closing the window here stops the other fruit's callback from
    // taking the same paint.
    isStart = false;
    for (const Colour& paint : kPaints) {
      if (item.name != paint.item) continue;
      fruit.color = paint.color;
      Require(paint.mark).SetActive(false);
    }
  }

  // Judged once both fruits have a colour, or when the paint has run out before that.
  void CheckFailOrSuccess() {
    if (!isDone1 || !isDone2) {
      // Red, yellow and blue all dropped on the first fruit leave isDone1 false and no paint
      // active, so the try ends as wrong.
      const bool paintLeft =
          std::ranges::any_of(items, [](const Ref<AButton>& item) { return item->GetNode().IsActiveInTree(); }) ||
          Require("Items/Obj_green").IsActive();
      if (paintLeft) return;
    } else if (isSuccess1 && isSuccess2) {
      if (MarkWon()) CallLater(&GameLevel1136::Success, 0.5f);
      return;
    }
    ShowWrong();
    ResetGame();
  }

  void Success() { ShowRightAndComplete(); }

  void ResetGame() {
    for (Node* fruit : Obj_fruit->Children()) fruit->Child(0).Require<Image>().color = Color{};
    isDone1 = isDone2 = isSuccess1 = isSuccess2 = false;
    for (auto path :
         {"Items/Obj_yellow", "Items/Obj_blue", "Items/Obj_red", "bg/Obj_yanse1", "bg/Obj_yanse2", "bg/Obj_yanse3"})
      Require(path).SetActive(true);
    Require("bg/Obj_yanse4").SetActive(false);
    Require("Items/Obj_green").SetActive(false);
  }

  Ref<Node> Obj_fruit, ItemRoot;
  Ref<Image> img1, img2;
  std::vector<Ref<AButton>> items;
  bool isStart = false;
  std::string curItemName;
  bool isDone2 = false, isSuccess1 = false, isDone1 = false, isSuccess2 = false;
};
REGISTER_COMPONENT(GameLevel1136);

}  // namespace Tolvan
