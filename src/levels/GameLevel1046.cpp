/*
 * The number keys, the back button and a wrong answer all change the entry through Enter, which
 * stores the text and redraws the slots from it. The ok button compares the whole entry with the
 * code, and a repeating timer marks the slot that comes next.
 */
#include "levels/Level.h"

namespace Tolvan {

// The code of the biscuit safe is drawn on the wall behind it: three leaves, five petals, seven spots.
class GameLevel1046 final : public BaseGameMode {
  static constexpr std::string_view kCode = "357";
  static constexpr int kSlots = kCode.size();

  void InitEvent() override {
    passwordRoot = Require("bg/box/password");
    WireButtons(Require("bg/box/NumList"), {this, &GameLevel1046::ClickNum});
    Require<AButton>("bg/box/BtnBack").SetClickCallback(this, &GameLevel1046::ClickBack);
    Require<AButton>("bg/box/BtnOk").SetClickCallback(this, &GameLevel1046::ClickOk);
    CallLater([this] { Require("bg/box").Add<DragItem>(); }, 0.3f);
    CallRepeating(&GameLevel1046::PlayMark, 0.5f, 1.5f);
  }

  void ClickNum(Node& key) {
    // The name of the key's node is the text that gets added. With all three slots full, further
    // keys are ignored.
    if (Filled() < kSlots) Enter(digits + key.name);
  }

  void ClickBack() {
    if (!digits.empty()) Enter(digits.substr(0, digits.size() - 1));
  }

  void ClickOk() {
    if (digits != kCode) {
      Enter("");
      return ShowWrongAt(Require("bg/pos"));
    }
    if (!Win()) return;
    Require("bg/box/success").SetActive(true);
    CompleteAfter(1);
  }

  void Enter(std::string entered) {
    digits = std::move(entered);
    for (int i = 0; i < kSlots; ++i) {
      Node& slot = passwordRoot->Child(i);
      // With "35" entered, slots 0 and 1 show 3 and 5, and slot 2 is hidden with its label
      // cleared. The clearing matters because PlayMark shows that slot while it is still empty.
      slot.SetActive(i < Filled());
      slot.Child(0).Get<Label>()->SetText(i < Filled() ? digits.substr(i, 1) : "");
    }
  }

  // The next empty slot blinks.
  void PlayMark() {
    ShowNextSlot(true);
    CallLater([this] { ShowNextSlot(false); }, 1);
  }

  void ShowNextSlot(bool shown) {
    // Filled() is read anew on each call: if a digit arrives during a blink, the delayed hiding
    // falls on the following slot and not on the one just filled. A full entry has no next slot.
    if (Filled() < kSlots) passwordRoot->Child(Filled()).SetActive(shown);
  }

  int Filled() const { return static_cast<int>(digits.size()); }

  Ref<Node> passwordRoot;
  std::string digits;
};
REGISTER_COMPONENT(GameLevel1046);

}  // namespace Tolvan
