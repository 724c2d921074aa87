#include "scenes/Story.h"

namespace Tolvan {

// Moving-in day in the old locksmith's flat. His screwdriver lifts the loose board and frees the diary beneath; the
// safe's close-up holds three of his gifts. The fridge, the phone and the diary show what they hold by themselves.
class SceneOne1048 final : public SceneObjectBase {
 public:
  static void Describe(ClassInfo& info) {
    SceneObjectBase::Describe(info);
    // What the safe and the diary open, and the taps that put them away.
    info.Operation("OpenSafe", &SceneOne1048::OpenSafe);
    info.Operation("CloseSafe", &SceneOne1048::CloseSafe);
    info.Operation("ShowPage", &SceneOne1048::ShowPage);
    info.Operation("HidePage", &SceneOne1048::HidePage);
  }

 private:
  // Children of the close-up and the clues that they find.
  static constexpr std::array<std::pair<size_t, size_t>, 3> kWindowFinds{{{1, 6}, {2, 3}, {3, 4}}};

  void Init() override {
    SceneObjectBase::Init();
    Obj_window = Require("Obj_window");
    const auto temp = [this](std::string_view path) -> Node& { return Bg(fmt::format("Obj_temp/{}", path)); };
    BtnBingxiang1 = temp("Image/BtnBingxiang1").Require<AButton>();
    BtnShouji = temp("BtnShouji").Require<AButton>();
    BtnRiji = temp("BtnRiji").Require<AButton>();
    BtnBaoxian = temp("BtnBaoxian").Require<AButton>();
    Obj_diban = temp("Obj_diban");
    Obj_dibanAni = temp("Obj_dibanAni");
    Obj_luosidao = temp("Obj_luosidao");

    BtnBingxiang1->SetClickCallback(this, &SceneOne1048::ClickBtnBingxiang1);
    BtnShouji->SetClickCallback(this, &SceneOne1048::ClickBtnShouji);
    BtnRiji->SetClickCallback(this, &SceneOne1048::ClickBtnRiji);
    BtnBaoxian->SetClickCallback(this, &SceneOne1048::ClickBtnBaoxian);
    auto& screwdriver = Obj_luosidao->Add<DragItem>();
    screwdriver.returnBackAuto = true;
    screwdriver.SetOnEndDragListener({this, &SceneOne1048::DropScrewdriver});
    for (const auto& [child, clue] : kWindowFinds)
      if (Node* button = ChildAt(*Obj_window, child))
        button->Require<AButton>().SetClickCallback(this, [this, clue, button = Ref(*button)] {
          if (Node* item = ItemAt(clue)) ClickClueItem(*item);
          button->SetActive(false);  // It goes to the bar, as a clue leaves the picture.
        });
    // The locks' glint goes with them, so that their ring does not twinkle on.
    if (Node* glint = Clue("Locks").Find("Glint"))
      Clue("Locks").Require<AButton>().onClick.Add(this, [glint = Ref(*glint)] { glint->SetActive(false); });
    PlayMusicAfter("Level4048/bgm", 1);
  }

  // Their own listeners show what they hold.
  // Once open, the fridge has nothing more to give: a tap on it or on what it holds knocks and rattles it.
  void ClickBtnBingxiang1() { Rattle(BtnBingxiang1->GetNode()); }
  void ClickBtnShouji() {}
  void ClickBtnRiji() {}
  void ClickBtnBaoxian() {}

  void OpenSafe() {
    Utils::PlayAudio("story/unlock");
    Obj_window->SetActive(true);
  }

  void CloseSafe() { Obj_window->SetActive(false); }
  void ShowPage() { Require("Page").SetActive(true); }
  void HidePage() { Require("Page").SetActive(false); }

  void DropScrewdriver() {
    if (!DragItem::IsInArea(Obj_luosidao, -252, 40, -221, -170)) return;
    Utils::PlayAudio("Level4048/board");
    Obj_luosidao->SetActive(false);
    Obj_diban->SetActive(false);
    Obj_dibanAni->SetActive(true);
    Obj_dibanAni->Require<SkeletonView>().Play("animation").OnComplete({this, &SceneOne1048::PlayFinish});
    BtnRiji->SetEnabled(true);
    BtnRiji->Require<Image>().catchesHits = true;
  }

  void PlayFinish() { Obj_dibanAni->SetActive(false); }

  Ref<AButton> BtnBingxiang1, BtnShouji, BtnRiji, BtnBaoxian;
  Ref<Node> Obj_window, Obj_diban, Obj_dibanAni, Obj_luosidao;
};

REGISTER_COMPONENT(SceneOne1048);

}  // namespace Tolvan
