#include "mechanics/drag/SwipeDrags.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// Who rings the bell at midnight? The hall, the porch through the peephole and the yard through the open door each
// hold their own clues; a touch of the sheet on the line shows who hides behind it.
class SceneOne1023 final : public SceneObjectBase {
  struct Group {
    size_t first, last;
  };
  static constexpr Group kHall{0, 3}, kPorch{4, 8}, kYard{9, 10};
  static constexpr size_t kBehindSheet = 11;

  void Init() override {
    SceneObjectBase::Init();
    Obj_bg2 = Bg("Obj_temp/Obj_bg2");
    BtnDeng = Bg<AButton>("Obj_temp/Obj_bg2/BtnDeng");
    Obj_bg3 = Bg("Obj_temp/Obj_bg3");
    BtnMenbashou = Bg<AButton>("Obj_temp/Obj_bg3/BtnMenbashou");
    Obj_guiying = Bg("Obj_temp/Obj_bg3/Obj_guiying");
    Obj_yueguang = Bg("Obj_temp/Obj_bg3/Obj_yueguang");
    Btnmaoyan = Bg<AButton>("Obj_temp/Btnmaoyan");
    BtnMen = Bg<AButton>("Obj_temp/BtnMen");
    BtnDeng->SetClickCallback(this, &SceneOne1023::ClickBtnDeng);
    BtnMenbashou->SetClickCallback(this, &SceneOne1023::ClickBtnMenbashou);
    Btnmaoyan->SetClickCallback(this, &SceneOne1023::ClickBtnmaoyan);
    BtnMen->SetClickCallback(this, &SceneOne1023::ClickBtnMen);

    auto& swipe = Obj_yueguang->Add<DragItemLeftRight>();
    swipe.distance = 10;
    swipe.SetOnEndDragListener({this, &SceneOne1023::TouchSheet});
  }

  void TouchSheet() {
    isHuadong = true;
    Utils::PlayAudio("story/rustle");
    if (!Tweens::IsTweening(*Obj_yueguang)) PropAnswers::Swing(*Obj_yueguang);
    Tweens::Fade(Obj_guiying->Require<Image>(), 1, 0.5f);
    if (Node* stag = ItemAt(kBehindSheet)) Reveal(*stag);
  }

  void ClickBtnmaoyan() {
    Obj_bg2->SetActive(true);
    CloseKuang(true);
    CloseKuang2(false);
    ShowImages(kPorch, true);
    ShowImages(kHall, false);
  }

  void ClickBtnDeng() {
    Obj_bg2->SetActive(false);
    ShowImages(kPorch, false);
    CloseKuang(false);
    CloseKuang2(true);
    ShowImages(kHall, true);
  }

  void ClickBtnMen() {
    Obj_bg3->SetActive(true);
    CloseKuang1(true);
    CloseKuang2(false);
    if (isHuadong) ShowImages({kBehindSheet, kBehindSheet}, true);
    ShowImages(kYard, true);
    ShowImages(kHall, false);
  }

  void ClickBtnMenbashou() {
    Obj_bg3->SetActive(false);
    ShowImages({kBehindSheet, kBehindSheet}, false);
    ShowImages(kYard, false);
    ShowImages(kHall, true);
    CloseKuang1(false);
    CloseKuang2(true);
  }

  // Shows or hides the found items of a view whole, ring and all, while another view covers theirs.
  void CloseKuang(bool value) { SetFoundShown(kPorch, value); }
  void CloseKuang1(bool value) { SetFoundShown({kYard.first, kBehindSheet}, value); }
  void CloseKuang2(bool value) { SetFoundShown(kHall, value); }

  void SetFoundShown(Group group, bool value) {
    for (size_t i = group.first; i <= group.last; ++i)
      if (Node* item = ItemAt(i); item && CountsAsFound(*item)) item->SetActive(value);
  }

  // Its icon and name have gone to the bar, or are on their way: a ring still in flight must not stay behind in
  // another view.
  static bool CountsAsFound(const Node& item) {
    const auto* clue = item.Get<clueItem>();
    return item.ChildCount() <= 1 || (clue && clue->IsCollected());
  }

  // Found or not: a found item's hit area stays out of reach, since its button is off.
  void ShowImages(Group group, bool value) {
    for (size_t i = group.first; i <= group.last; ++i)
      if (Node* item = ItemAt(i)) item->Require<Image>().SetEnabled(value);
  }

  Ref<Node> Obj_bg2, Obj_bg3, Obj_guiying, Obj_yueguang;
  Ref<AButton> BtnDeng, BtnMenbashou, Btnmaoyan, BtnMen;
  bool isHuadong = false;
};

REGISTER_COMPONENT(SceneOne1023);

}  // namespace Tolvan
