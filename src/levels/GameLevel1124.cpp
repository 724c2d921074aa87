/*
 * Unlocks the win by a drag: letting go of the boy sets isOk, and no click wins before that. Until
 * then, pressing him shows the name while the pointer is down, and clicks on the girl do nothing.
 * Afterwards a click on either figure goes through Found into the Success routine. Other items are
 * wrong at all times.
 */
#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// Hide and seek: the girl stands right behind the boy. Pressing him only shows his name; moved aside, he uncovers her.
// The bush and the box are the wrong places to look.
class GameLevel1124 final : public BaseGameMode {
  void InitEvent() override {
    Obj_role1 = Require("Items/Obj_role1");
    BtnRole1 = Require<AButton>("Items/Obj_role1");
    BtnRole1->SetClickCallback(this, &GameLevel1124::ClickObj_role1);
    Obj_name = Require("Items/Obj_name");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, &GameLevel1124::ClickItem});

    const Ref<Node> role = Require("Items/Btn_role");
    Btn_role = role->Add<LongPressButton>();
    Btn_role->my_longPressTime = 0;
    Btn_role->SetClickCallback(this, &GameLevel1124::ClickBtn_role);
    Btn_role->SetPinterUpCb({this, &GameLevel1124::CloseName});
    auto& drag = role->Add<DragItemToPosition>();
    drag.onDragCB = {this, [this] { Obj_role1->SetActive(true); }};
    // No distance or target is tested here: the end of the drag alone unlocks the win.
    drag.onEndDragCB = {this, [this] {
                          isOk = true;
                          Obj_name->SetActive(false);
                        }};
  }

  void ClickBtn_role() {
    if (!isOk) return Obj_name->SetActive(true);
    Found(Require("Items/Btn_role"));
  }

  void CloseName() { Obj_name->SetActive(false); }

  void ClickItem(Node& item) {
    // These two names must not fall through to the wrong answer, even while isOk is still false.
    if (item.name == "Btn_role" || item.name == "Obj_role1") {
      if (isOk) Found(item);
      return;
    }
    ShowWrongAt(RightOf(item));
  }

  void ClickObj_role1() {
    if (isOk) Found(*Obj_role1);
  }

  void Found(Node& node) {
    if (!Win()) return;
    Obj_role1->Require<SkeletonView>().Play("cheer", true);
    Utils::PlayAudio("Level1124/giggle");
    RunRoutine(Success(node));
  }

  // Takes a Ref by value because the routine still needs the node half a second after Found has
  // returned.
  Routine Success(Ref<Node> node) {
    co_await Seconds(0.5f);
    ShowRightAndCompleteAt(RightOf(*node));
  }

  Ref<Node> Obj_role1, Obj_name, ItemRoot;
  Ref<AButton> BtnRole1;
  Ref<LongPressButton> Btn_role;
  std::vector<Ref<AButton>> items;
  bool isOk = false;
};
REGISTER_COMPONENT(GameLevel1124);

}  // namespace Tolvan
