#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// Where did the pirate hide his diamond? Search him: under the hat is only a crab, the spyglass and the boot hide
// nothing, and behind the eye patch the diamond shines. An answer below can be given once that place has been looked
// at; only the eye patch is right. The parrot and the teddy in the chest are wrong.
class GameLevel1089 final : public BaseGameMode {
  void InitEvent() override {
    Obj_role1 = Require("Obj_role");
    Btn_yingwu = Require<AButton>("Btn_yingwu");
    Btn_yingwu->SetClickCallback(this, &GameLevel1089::ClickYingwu);
    Btn_maozi = Require<AButton>("Items/Obj_maozi1");
    Btn_maozi->SetClickCallback(this, &GameLevel1089::ClickMaozi);
    Obj_maozi2 = Require("Obj_maozi2");
    Btn_box = Require<AButton>("Btn_box");
    Btn_box->SetClickCallback(this, &GameLevel1089::ClickBtn_box);
    SkeletonRole = Require<SkeletonView>("SkeletonRole");
    SkeletonRole->Play("animation", true);
    Obj_kai = Require("Btn_box/Obj_kai");
    Btn_kulou = Require<AButton>("Btn_box/Btn_kulou");
    Btn_kulou->SetEnabled(false);
    Btn_kulou->SetClickCallback(this, &GameLevel1089::ClickKuLou);
    Btn_hand = Require<AButton>("Btn_list/Btn_hand");
    Btn_foot = Require<AButton>("Btn_list/Btn_foot");
    Btn_zuanshi = Require<AButton>("Btn_list/Btn_zuanshi");
    Obj_guan = Require("Btn_box/Obj_guan");
    ItemRoot = Require("Items");

    for (Node* answer : Require("Btn_list").Children())
      if (auto* button = answer->Get<AButton>())
        button->SetClickCallback(this, [this, node = Ref(*answer)] { ClickBtn(*node); });
    for (AButton* item : ItemRoot->GetInChildren<AButton>()) {
      items.emplace_back(item);
      auto& drag = item->GetNode().Add<DragItemToPosition>();
      drag.onEndDragCB = {this, [this, node = Ref(item->GetNode())] { CheckItem(*node); }};
      drag.onDragCB = {this, [this, node = Ref(item->GetNode())] { CheckHat(*node); }};
    }
    Obj_maozi1 = Require("Items/Obj_maozi1");
  }

  // Wherever it is put down, the place it covered has been looked at.
  void CheckItem(Node& item) {
    if (item.name == "yanzhao" || &item == Obj_maozi1.Get()) DropToDeck(item);
    if (item.name == "foot") return Unlock(*Btn_foot);
    if (item.name == "hand") return Unlock(*Btn_hand);
    if (item.name != "yanzhao") return;
    SkeletonRole->SetToSetupPose();
    SkeletonRole->ClearTrack();
    SkeletonRole->Play("animation2", true);
    Unlock(*Btn_zuanshi);
    Utils::PlayAudio("Level1089/gleam");
  }

  // Nothing hangs in the sky: the patch and the hat, let go above the deck, fall onto its planks.
  static void DropToDeck(Node& item) {
    constexpr float kDeckY = -105;
    if (item.anchoredPosition.y <= kDeckY) return;
    Tweens::AnchoredMoveY(item, kDeckY, 0.35f).Ease(Ease::InQuad);
  }

  void Unlock(AButton& answer) {
    if (answer.IsEnabled()) return;
    answer.SetEnabled(true);
    answer.GetNode().Require("Locked").SetActive(false);
    answer.GetNode().Require("Icon").SetActive(true);
    Utils::PlayAudio("Level1089/unlock");
  }

  // Lifted off the head, the hat turns out to have a lodger.
  void CheckHat(Node& item) {
    if (&item != Obj_maozi1.Get() || isShow || item.anchoredPosition.y < 201) return;
    isShow = true;
    Obj_maozi2->SetActive(true);
    Obj_maozi2->SetParent(Obj_maozi1.Get());
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    if (Obj_maozi2 && Obj_maozi1) Obj_maozi2->SetPosition(Obj_maozi1->Position());
  }

  void ClickBtn(Node& answer) {
    if (answer.name != "Btn_zuanshi") return ShowError(answer);
    Obj_role1->SetActive(true);
    SkeletonRole->GetNode().SetActive(false);
    if (Win()) CallLater(&GameLevel1089::Success, 0.3f);
  }

  void ClickBtn_box() {
    Obj_kai->SetActive(true);
    Obj_guan->SetActive(false);
    Btn_kulou->SetEnabled(true);
    Btn_box->SetEnabled(false);
    Utils::PlayAudio("Level1089/creak");
  }

  void ClickYingwu() {
    Utils::PlayAudio("Level1089/squawk");
    ShowError(Btn_yingwu->GetNode());
  }
  void ClickKuLou() { ShowError(Btn_kulou->GetNode()); }
  void ClickMaozi() {}

  // Puts the hat, the spyglass and the boot back where they started.
  void ResetPos() {
    Require("Items/hand").anchoredPosition = {-11.3f, 10};
    Require("Items/foot").anchoredPosition = {-143, -174.5f};
    Obj_maozi1->anchoredPosition = {-112, 160};
  }

  void ShowError(Node& node) { ShowWrongAt(node, {.block = false}); }
  void Success() { ShowRightAndComplete(); }

  Ref<Node> Obj_maozi2, Obj_kai, Obj_guan, ItemRoot, Obj_maozi1, Obj_role1;
  Ref<AButton> Btn_box, Btn_kulou, Btn_hand, Btn_foot, Btn_zuanshi, Btn_yingwu, Btn_maozi;
  std::vector<Ref<AButton>> items;
  Ref<SkeletonView> SkeletonRole;
  bool isShow = false;
};
REGISTER_COMPONENT(GameLevel1089);

}  // namespace Tolvan
