/*
 * Keeps the shop picture in step with one light switch and two flags that remember earlier taps.
 * Init looks up the nodes, gives the buttons their handlers and leaves the glowing marks
 * untappable; it has to run first, because the handlers use those nodes. A tap on the switch flips
 * Obj_kai, then works out from it and the flags which pictures show and whether the marks can be
 * tapped. The cupboards and the door open one way only, and each reveals its clue.
 */
#include "scenes/Story.h"

namespace Tolvan {

// The toy shop after closing. Glow paint shows only with the light off, and so does the big teddy's wandering; two
// cupboards and the stockroom door each hide one more clue.
class SceneObjectOne1030 final : public SceneObjectBase {
  // Each name is looked up under both Items (the button) and Obj_an (the glow), so a new mark
  // needs a child in both.
  static constexpr std::array<std::string_view, 5> kGlowing{"1", "2", "3", "4", "5"};

  void Init() override {
    SceneObjectBase::Init();
    ItemRoot1 = Bg("Items");
    Obj_temp = Bg("Obj_temp");
    xiong = Obj_temp->Require("xiong");
    xiong1 = Obj_temp->Require("xiong1");
    xiong2 = Obj_temp->Require("xiong2");
    xiong3 = Obj_temp->Require("xiong3");
    Obj_anxiaong = Obj_temp->Require("Obj_anxiaong");
    Obj_jiaoyin = Obj_temp->Require("Obj_jiaoyin");
    Obj_an = Obj_temp->Require("Obj_an");
    Obj_guizi1 = Obj_temp->Require("Obj_guizi1");
    Obj_guizi2 = Obj_temp->Require("Obj_guizi2");
    Obj_kai = Obj_temp->Require("BtnKaiguan/Obj_kai");
    Obj_skeleton = Bg("Obj_skeleton");

    Clue("Btnxiaoxiong").Require<AButton>().SetClickCallback(this, &SceneObjectOne1030::ClickXiaoxiong);
    Obj_temp->Require<AButton>("BtnKaiguan").SetClickCallback(this, &SceneObjectOne1030::ClickBtnKaiguan);
    Obj_temp->Require<AButton>("BtnGui1").SetClickCallback(this, &SceneObjectOne1030::ClickGui1);
    Obj_temp->Require<AButton>("BtnGui2").SetClickCallback(this, &SceneObjectOne1030::ClickGui2);
    Obj_temp->Require<AButton>("BtnMen").SetClickCallback(this, &SceneObjectOne1030::ClickBtnMen);
    Clue("Btndaocao").Require<AButton>().SetClickCallback(this, &SceneObjectOne1030::ClickBtndaocao);
    for (std::string_view name : kGlowing) {
      auto& mark = ItemRoot1->Require<AButton>(name);
      mark.SetEnabled(false);
      // Found paint leaves the picture, its glow with it.
      mark.onClick.Add(this, [this, name] { Obj_an->Require(name).SetActive(false); });
    }
    for (Node* child : Obj_skeleton->Children()) child->Require<SkeletonView>().Play("animation", true);
    // The glowing prints that are no clue still answer a tap.
    for (Node* prints : {Obj_jiaoyin.Get(), Obj_anxiaong.Get()}) Rattle(*prints, "story/magic");
  }

  void SetEnable(bool val) {
    for (std::string_view name : kGlowing) ItemRoot1->Require<AButton>(name).SetEnabled(val);
  }

  void ClickBtnKaiguan() {
    Utils::PlayAudio("story/switch");
    Obj_kai->SetActive(!Obj_kai->IsActive());
    // Read after the flip: if Obj_kai was active before the tap, it is inactive now and dark is
    // true.
    const bool dark = !Obj_kai->IsActive();
    Obj_an->SetActive(dark);
    Obj_jiaoyin->SetActive(dark);
    // The robot is found by position, so it has to stay the first child of Obj_skeleton.
    auto& robot = Obj_skeleton->Child(0).Require<SkeletonView>();
    if (dark) {
      // Both lit pictures go, since ClickXiaoxiong can leave the two of them up together. The flag
      // then picks one dark picture: with the cub found, xiong2 stays off and xiong3 shows.
      xiong->SetActive(false);
      xiong1->SetActive(false);
      xiong2->SetActive(!isClickXiong);
      xiong3->SetActive(isClickXiong);
      Obj_anxiaong->SetActive(isClickGuizi);
      robot.Play("animation2", true);
    } else {
      robot.Play("animation", true);
      xiong2->SetActive(false);
      xiong3->SetActive(false);
      xiong->SetActive(!isClickXiong);
      xiong1->SetActive(isClickXiong);
      Obj_anxiaong->SetActive(false);
    }
    SetEnable(dark);
  }

  void ClickGui1() {
    Utils::PlayAudio("story/creak");
    Obj_guizi1->SetActive(true);
    Obj_temp->Require<AButton>("BtnGui1").SetEnabled(false);
    Reveal(Clue("Btndaocao"));
  }

  void ClickGui2() {
    Utils::PlayAudio("story/creak");
    Obj_guizi2->SetActive(true);
    // Only the switch reads this flag, so a cupboard opened in the dark brings up Obj_anxiaong the
    // next time the light goes off, not at once.
    isClickGuizi = true;
    Obj_temp->Require<AButton>("BtnGui2").SetEnabled(false);
    Reveal(Clue("Btnxiong"));
  }

  void ClickBtnMen() {
    Utils::PlayAudio("story/creak");
    Obj_temp->Require("BtnMen").SetActive(false);
    Reveal(Clue("BtnJiao"));
  }

  void ClickBtndaocao() { ClickClueItem(Clue("Btndaocao")); }

  // With his cub found, the big teddy cheers up. The picture of him as he was stays until the light changes.
  void ClickXiaoxiong() {
    isClickXiong = true;
    ClickClueItem(Clue("Btnxiaoxiong"));
    (Obj_an->IsActive() ? xiong3 : xiong1)->SetActive(true);
  }

  Ref<Node> ItemRoot1, Obj_temp, xiong, xiong1, xiong2, xiong3, Obj_anxiaong, Obj_jiaoyin, Obj_an, Obj_guizi1,
      Obj_guizi2, Obj_kai, Obj_skeleton;
  // Never cleared once set, so the teddy keeps his later pictures, xiong1 in the light and xiong3
  // in the dark.
  bool isClickXiong = false;
  bool isClickGuizi = false;
};

REGISTER_COMPONENT(SceneObjectOne1030);

}  // namespace Tolvan
