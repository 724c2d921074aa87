#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The bunk room. The lump in the lower bunk is awake; once she is found the cat lets itself be moved off her
// drawing, and once that is seen the chest key turns. Before that, the cat grumbles and the key rattles.
class SceneObjectThird1024 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    BtnKai = Bg<AButton>("Items/BtnKai");
    BtnZhamao = Bg<AButton>("Items/BtnZhamao");
    Btnmeimei = Bg<AButton>("Items/Btnmeimei");
    Btnmeimeiqian = Bg<AButton>("Items/Btnmeimeiqian");
    Obj_kai = Bg("move/Obj_kai");
    Obj_cat1 = Bg("move/Obj_cat1");
    Obj_cat2 = Bg("move/Obj_cat2");
    Obj_yaoshi = Bg("move/Obj_yaoshi");
    BtnBianyuan = Bg<AButton>("move/BtnBianyuan");
    BtnChuang1 = Bg<AButton>("move/BtnChuang1");
    Obj_role = Require("window/Obj_role");
    BtnRole = Obj_role->Require<AButton>();
    Obj_chuang = Require("window/Obj_chuang");

    BtnZhamao->SetClickCallback(this, &SceneObjectThird1024::ClickZhamao);
    Btnmeimei->SetClickCallback(this, &SceneObjectThird1024::ClickMeimei);
    BtnBianyuan->SetClickCallback(this, &SceneObjectThird1024::ClickBtnBianyuan);
    BtnChuang1->SetClickCallback(this, &SceneObjectThird1024::ClickBtnChuang);
    BtnRole->SetClickCallback(this, &SceneObjectThird1024::ClickRole);
    keyDrag = Obj_yaoshi->Add<DragItem>();
    keyDrag->SetOnEndDragListener({this, &SceneObjectThird1024::DropKey});
    catDrag = Obj_cat1->Add<DragItem>();
    catDrag->SetOnEndDragListener({this, &SceneObjectThird1024::DropCat});
    Obj_chuang->Require<AButton>().SetClickCallback(this, [this] { Obj_chuang->SetActive(false); });
  }

  void ClickZhamao() {
    ClickClueItem(BtnZhamao->GetNode());
    isZhamao = true;
    BtnChuang1->Require<Image>().SetEnabled(true);
    Reveal(Btnmeimei->GetNode());
  }

  void ClickMeimei() {
    ClickClueItem(Btnmeimei->GetNode());
    Btnmeimei->Require("kuang").SetActive(false);
    Obj_chuang->SetActive(true);
  }

  void ClickRole() {
    Obj_role->SetActive(false);
    BtnRole->SetEnabled(false);
    Btnmeimeiqian->Require("kuang").SetActive(false);
  }

  // A drop that lands but is refused rattles, so that it does not look dead.
  static void Refuse(Node& prop, const char* sound) {
    Utils::PlayAudio(sound);
    PropAnswers::Swing(prop);
  }

  void DropKey() {
    if (!DragItem::IsInArea(Obj_yaoshi, -132, -69, 5, 211)) return;
    if (!isZhamao) return Refuse(*Obj_yaoshi, "Level4024/locked");
    Reveal(BtnKai->GetNode());
    BtnKai->Require<Image>().catchesHits = true;
    Obj_yaoshi->SetActive(false);
    Obj_kai->SetActive(true);
    if (Node* item = ItemAt(5)) item->Require("kuang").SetActive(false);
  }

  void DropCat() {
    if (!DragItem::IsInArea(Obj_cat1, -501, -280, -42, 73)) return;
    if (!isClickBianyuan) return Refuse(*Obj_cat1, "Level4024/grumble");
    Utils::PlayAudio("Level1024/1024 (15)");
    Obj_cat1->SetActive(false);
    Obj_cat2->SetActive(true);
    Reveal(BtnZhamao->GetNode());
  }

  void ClickBtnBianyuan() {
    Obj_role->SetActive(true);
    Utils::PlayAudio("Level1024/1024 (7)");
    ClickClueItem(Btnmeimeiqian->GetNode());
    Btnmeimeiqian->Require<Image>().catchesHits = false;
    Obj_role->Require<Image>().SetEnabled(true);
    isClickBianyuan = true;
    BtnBianyuan->SetEnabled(false);
  }

  // The porthole is shut again, and what was seen through it goes.
  void ClickBtnChuang() {
    Utils::PlayAudio("story/knock");
    BtnChuang1->SetEnabled(false);
    Obj_chuang->SetActive(false);
  }

  Ref<AButton> BtnKai, BtnZhamao, Btnmeimei, Btnmeimeiqian, BtnBianyuan, BtnChuang1, BtnRole;
  Ref<Node> Obj_kai, Obj_cat1, Obj_cat2, Obj_yaoshi, Obj_role, Obj_chuang;
  Ref<DragItem> keyDrag, catDrag;
  bool isClickBianyuan = false;
  bool isZhamao = false;
};

REGISTER_COMPONENT(SceneObjectThird1024);

}  // namespace Tolvan
