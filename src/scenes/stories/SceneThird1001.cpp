#include "engine/animation/ClipAnimation.h"
#include "scenes/Story.h"

namespace Tolvan {

// The magician's attic. A cabinet, a candle, a high shelf and a drawer each hide a clue; the ghost shows in the trick
// mirror, and lives behind its glass.
class SceneThird1001 final : public SceneObjectBase {
  // The close-up pops up first; the figure shows, and can be found, as soon as it has.
  static constexpr float kFigureDelay = 0.35f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Bg("Obj_temp");
    Obj_jingzi = Require("Obj_window/Obj_jingzi");
    Obj_boli = Require("Obj_window/Obj_boli");
    Obj_huoji = Bg("move/Obj_huoji");
    Obj_tizi = Bg("move/Obj_tizi");
    Obj_yaoshi = Bg("move/Obj_yaoshi");

    Obj_temp->Require<AButton>("BtnJing").SetClickCallback(this, &SceneThird1001::ClickBtnJing);
    Obj_jingzi->Require<AButton>("Close").SetClickCallback(this, &SceneThird1001::CloseMirror);
    Obj_boli->Require<AButton>("Close").SetClickCallback(this, &SceneThird1001::CloseGlass);
    Obj_temp->Require<AButton>("Btnguizi").SetClickCallback(this, &SceneThird1001::ClickBtnguizi);
    Bg<AButton>("Tin").SetClickCallback(this, [this] { Bg<ClipAnimation>("Wish").Play(); });
    Clue("Ghost").Require<AButton>().onClick.Add(this, &SceneThird1001::BreakMirror);
    Clue("BtnXiaojing").Require<AButton>().SetClickCallback(this, &SceneThird1001::EmptyMirror);
    Obj_huoji->Add<DragItem>().SetOnEndDragListener({this, &SceneThird1001::DropLighter});
    Obj_tizi->Add<DragItemToPosition>().SetOnEndDragListener({this, &SceneThird1001::DropLadder});
    Obj_yaoshi->Add<DragItem>().SetOnEndDragListener({this, &SceneThird1001::DropKey});
  }

  void ClickBtnguizi() {
    Obj_temp->Require("Btnguizi").SetActive(false);
    Show("Obj_kai", "story/creak");
    Reveal(Clue("Sheet"));
  }

  void DropLighter() {
    if (!DragItem::IsInArea(Obj_huoji, -34, 40, -90, 34)) return;
    Obj_huoji->SetActive(false);
    Show("Obj_lazhu", "story/flame");
    Reveal(Clue("Shadow"));
  }

  void DropLadder() {
    const float x = Obj_tizi->anchoredPosition.x;
    if (x < -89 || x > -6) return Obj_tizi->Require<DragItem>().ResetPosition();
    Obj_tizi->anchoredPosition = {-42, 34};
    Bg("Tin").SetActive(false);
    Show("Obj_she", "story/boing");
    ClickClueItem(Clue("Snake"));
    Obj_tizi->Require<Image>().SetEnabled(false);
  }

  void DropKey() {
    if (!DragItem::IsInArea(Obj_yaoshi, -91, -50, -140, -30)) return;
    Obj_yaoshi->SetActive(false);
    Obj_temp->Require("Keyhole").SetActive(false);
    Show("Obj_chouti", "story/unlock");
    Reveal(Clue("Ribbon"));
  }

  void ClickBtnJing() {
    Utils::PlayAudio("story/magic");
    if (isSui) {
      Obj_boli->SetActive(true);
      Reveal(Clue("BtnXiaojing"));
    } else if (Obj_jingzi->IsActive()) {
      // A tap on the mirror while the figure is on its way brings it at once.
      CancelCalls(&SceneThird1001::ShowRole);
      ShowRole();
    } else {
      Obj_jingzi->SetActive(true);
      CallLater(&SceneThird1001::ShowRole, kFigureDelay);
    }
  }

  void ShowRole() {
    Tweens::Fade(Obj_jingzi->Require<Image>("Figure"), 1, 0.3f);
    Reveal(Clue("Ghost"));
  }

  // The way out of the close-up before the ghost is found; the mirror shows it again.
  void CloseMirror() {
    CancelCalls(&SceneThird1001::ShowRole);
    Obj_jingzi->SetActive(false);
    Obj_jingzi->Require<Image>("Figure").color.a = 0;
    Conceal(Clue("Ghost"));
  }

  void CloseGlass() {
    Obj_boli->SetActive(false);
    Conceal(Clue("BtnXiaojing"));
  }

  void BreakMirror() {
    isSui = true;
    Show("Obj_suijing", "other/broke");
    Obj_yaoshi->SetActive(true);
    Obj_temp->Require("Keyhole").SetActive(true);
    Clue("Ghost").Require("kuang").SetActive(false);
    Obj_jingzi->SetActive(false);
  }

  void EmptyMirror() {
    ClickClueItem(Clue("BtnXiaojing"));
    Clue("BtnXiaojing").Require("kuang").SetActive(false);
    Obj_temp->Require("Obj_kuang").SetActive(true);
    Obj_temp->Require<AButton>("BtnJing").SetEnabled(false);
    Obj_boli->SetActive(false);
  }

  void Show(std::string_view prop, std::string_view sound) {
    Obj_temp->Require(prop).SetActive(true);
    Utils::PlayAudio(sound);
  }

  Ref<Node> Obj_temp, Obj_jingzi, Obj_boli, Obj_huoji, Obj_tizi, Obj_yaoshi;
  // The mirror has broken.
  bool isSui = false;
};

REGISTER_COMPONENT(SceneThird1001);

}  // namespace Tolvan
