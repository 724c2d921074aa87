/*
 * Runs a search of eight items in which one mask serves two overlays, the letter and the window
 * view. Init looks up the nodes and wires the taps; a tap on the window opens its view and, when
 * exactly seven finds have been made, also reveals the last figure. Finding that figure frames it
 * and, half a second later, brings in the boat with its horn.
 */
#include "scenes/Story.h"

namespace Tolvan {

// Grandpa's front room. His letter says to look out of the window; Grandma is on the pier at once, and once the room
// has given up its clues, Grandpa himself sails into view.
class SceneTwo1013 final : public SceneObjectBase {
  static constexpr int kFindsBeforeGrandpa = 7;
  static constexpr size_t kLetter = 4;

  void Init() override {
    SceneObjectBase::Init();
    itemsCount = 8;
    Obj_temp = Require("Obj_temp");
    BtnChuanghu = Require<AButton>("Obj_temp/BtnChuanghu");
    BtnChuanglian = Require<AButton>("Obj_temp/BtnChuanglian");
    BtnMask = Require<AButton>("Obj_temp/BtnMask");
    Obj_xin = Require("Obj_temp/Obj_xin");
    Obj_chuang1 = Require("Obj_temp/Obj_chuang1");
    Obj_chuan = Require("Obj_temp/Obj_chuan");
    BtnJiaren = Require<AButton>("Obj_temp/Obj_chuang1/BtnJiaren");
    Btnrole = Require<AButton>("Obj_temp/Obj_chuang1/Btnrole");
    Obj_kuang = Require("Obj_temp/Obj_chuang1/Obj_kuang");
    Obj_kuang1 = Require("Obj_temp/Obj_chuang1/Obj_kuang1");

    BtnChuanghu->SetClickCallback(this, &SceneTwo1013::ClickBtnChuanghu);
    BtnChuanglian->SetClickCallback(this, &SceneTwo1013::ClickBtnChuanglian);
    BtnMask->SetClickCallback(this, &SceneTwo1013::ClickBtnMask);
    // Added to onClick and not set with SetClickCallback, which would replace the one callback the
    // item's button may already have.
    if (Node* letter = ItemAt(kLetter))
      letter->Require<AButton>().onClick.Add(this, [this] {
        BtnMask->GetNode().SetActive(true);
        Obj_xin->SetActive(true);
      });
    BtnJiaren->SetClickCallback(this, &SceneTwo1013::FindJiaren);
    Btnrole->SetClickCallback(this, &SceneTwo1013::FindRole);
  }

  float DelaySwitchScene() override { return 1.5f; }

  void ExcuteEvent() override {
    SceneObjectBase::ExcuteEvent();
    Utils::PlayAudio("Level4013/birthday");
  }

  void FindJiaren() {
    ClickClueItem(BtnJiaren->GetNode());
    Obj_kuang->SetActive(true);
    if (Node* kuang = BtnJiaren->Find("kuang")) kuang->SetActive(false);
    // The sparkle by her waving hand has done its work.
    if (Node* glint = Obj_chuang1->Find("Glint")) glint->SetActive(false);
  }

  void FindRole() {
    ClickClueItem(Btnrole->GetNode());
    Obj_kuang1->SetActive(true);
    if (Node* kuang = Btnrole->Find("kuang")) kuang->SetActive(true);
    CallLater(&SceneTwo1013::ShowRole, 0.5f);
  }

  void ClickBtnChuanghu() {
    Obj_chuang1->SetActive(true);
    BtnMask->GetNode().SetActive(true);
    // The count is looked at only on a tap on the window. When the seventh find is made with the
    // view open, the figure waits for the next tap on the window.
    if (FoundCount() == kFindsBeforeGrandpa) Reveal(Btnrole->GetNode());
  }

  void ClickBtnChuanglian() {
    Utils::PlayAudio("story/slide");
    BtnChuanglian->GetNode().SetActive(false);
  }

  // The mask does not record which overlay it was shown for, so both are handed over to be put
  // away with it.
  void ClickBtnMask() { PutAway(BtnMask->GetNode(), {Obj_xin.Get(), Obj_chuang1.Get()}); }

  void ShowRole() {
    Obj_chuan->SetActive(true);
    Utils::PlayAudio("Level4013/horn");
  }

  Ref<Node> Obj_temp, Obj_xin, Obj_chuang1, Obj_chuan, Obj_kuang, Obj_kuang1;
  Ref<AButton> BtnChuanghu, BtnChuanglian, BtnMask, BtnJiaren, Btnrole;
};

REGISTER_COMPONENT(SceneTwo1013);

}  // namespace Tolvan
