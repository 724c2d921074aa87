#include "engine/animation/ClipAnimation.h"
#include "mechanics/drag/SwipeDrags.h"
#include "scenes/Story.h"

namespace Tolvan {

// The bathroom where the singer lives. Two curtains swipe aside, the drawer swipes open, the bath has a close-up whose
// faintest clue only the glasses show, and once seven clues are in, the towel wipes the steam off the mirror.
class SceneThird1044 final : public SceneObjectBase {
  static constexpr int kFindsBeforeTowel = 7;
  static constexpr size_t kWindowCurtainClue = 0, kToesClue = 3, kShowerCurtainClue = 7;
  // Children of the close-up and the clues that they find.
  static constexpr std::array<std::pair<size_t, size_t>, 4> kWindowFinds{{{1, 1}, {2, 6}, {3, 5}, {5, 4}}};
  static constexpr size_t kFaintChild = 6;

  void Init() override {
    SceneObjectBase::Init();
    const auto temp = [this](std::string_view name) { return Ref(Bg(fmt::format("Obj_temp/{}", name))); };
    BtnJing = temp("glasses (1)")->Require<AButton>();
    Obj_chuanglian = temp("Obj_chuanglian");
    Obj_lianzi = temp("Obj_lianzi");
    Obj_maojin = temp("Obj_maojin");
    Obj_maojin1 = temp("Obj_maojin1");
    Obj_jingzi1 = temp("Obj_jingzi1");
    Obj_chouti = temp("Obj_chouti");
    Obj_chouti1 = temp("Obj_chouti1");
    Obj_window = Require("Obj_window");

    for (const auto& [child, clue] : kWindowFinds)
      if (Node* button = ChildAt(*Obj_window, child)) WireFind(*button, clue);
    if (Node* faint = FaintButton()) WireFind(*faint, kToesClue);

    // The close-up is ours to open and close: the bath opens it, any tap outside its things puts it away.
    Bg<AButton>("BtnBath").SetClickCallback(this, &SceneThird1044::OpenBath);
    Obj_window->Require<AButton>().SetClickCallback(this, &SceneThird1044::CloseBath);

    auto& showerCurtain = Obj_chuanglian->Add<DragItemX>();
    showerCurtain.distance = -10;
    showerCurtain.isRevers = true;
    showerCurtain.SetOnEndDragListener({this, &SceneThird1044::SwipeShowerCurtain});
    auto& windowCurtain = Obj_lianzi->Add<DragItemX>();
    windowCurtain.distance = 10;
    windowCurtain.isRevers = false;
    windowCurtain.SetOnEndDragListener({this, &SceneThird1044::SwipeWindowCurtain});
    auto& towel = Obj_maojin->Add<DragItem>();
    towel.returnBackAuto = true;
    towel.SetOnEndDragListener({this, &SceneThird1044::DropTowel});
    auto& drawer = Obj_chouti->Add<DragItemY1>();
    drawer.distance = -5;
    drawer.SetOnEndDragListener({this, &SceneThird1044::SwipeDrawer});
    BtnJing->SetClickCallback(this, &SceneThird1044::ClickBtnJing);
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    if (FoundCount() == kFindsBeforeTowel) isLast = true;
  }

  Node* FaintButton() const {
    Node* faint = ChildAt(*Obj_window, kFaintChild);
    return faint ? ChildAt(*faint, 0) : nullptr;
  }

  // A thing in the bath leaves the close-up as it is found, as a clue leaves the picture.
  void WireFind(Node& button, size_t clue) {
    button.Require<AButton>().SetClickCallback(this, [this, clue, button = Ref(button)] {
      if (Node* item = ItemAt(clue)) ClickClueItem(*item);
      button->SetActive(false);
    });
  }

  void OpenBath() {
    Utils::PlayAudio("story/water");
    Obj_window->SetActive(true);
  }

  void CloseBath() { Obj_window->SetActive(false); }

  // Put on: the glasses leave the sill, and the faintest things come out.
  void ClickBtnJing() {
    Utils::PlayAudio("story/magic");
    BtnJing->GetNode().Require<Image>().catchesHits = false;
    Tweens::Scale(BtnJing->GetNode(), 1.6f, 0.4f);
    Tweens::Fade(BtnJing->GetNode().Require<Image>(), 0, 0.4f);
    if (Node* faint = FaintButton()) Tweens::Fade(faint->Require<Image>(), 1, 0.5f).Delay(0.5f);
    CallLater(&SceneThird1044::OpenEnable, 0.8f);
  }

  // Until then a tap on the marks, unseen, is a tap beside the bath's things.
  void OpenEnable() {
    if (Node* faint = FaintButton()) {
      faint->Require<AButton>().SetEnabled(true);
      faint->Require<Image>().catchesHits = true;
    }
  }

  void SwipeShowerCurtain() {
    if (Obj_chuanglian->Require<DragItemX>().dataValue.x >= 0) return;
    Utils::PlayAudio("story/slide");
    Obj_chuanglian->SetActive(false);
    Bg("Obj_temp/ShowerCurtainAside").SetActive(true);
    if (Node* item = ItemAt(kShowerCurtainClue)) Reveal(*item);
  }

  void SwipeWindowCurtain() {
    if (Obj_lianzi->Require<DragItemX>().dataValue.x <= 0) return;
    Utils::PlayAudio("story/slide");
    Obj_lianzi->SetActive(false);
    Bg("Obj_temp/WindowCurtainAside").SetActive(true);
    if (Node* item = ItemAt(kWindowCurtainClue)) Reveal(*item);
  }

  void SwipeDrawer() {
    if (Obj_chouti->Require<DragItemY1>().dataValue.y >= 0) return;
    if (!Obj_chouti1->IsActive()) Utils::PlayAudio("story/slide");
    Obj_chouti1->SetActive(true);
  }

  void DropTowel() {
    if (!isLast || !DragItem::IsInArea(Obj_maojin, -34, 20, -65, 12)) return;
    Utils::PlayAudio("Level4044/wipe");
    Obj_maojin->SetActive(false);
    Obj_maojin1->SetActive(true);
    Obj_maojin1->Require<ClipAnimation>().Play();
    CallLater(&SceneThird1044::CloseMaojin, 1);
  }

  void CloseMaojin() {
    Obj_maojin1->SetActive(false);
    Obj_jingzi1->SetActive(false);
    Utils::PlayAudio("Level4044/croak");
  }

  Ref<AButton> BtnJing;
  Ref<Node> Obj_chuanglian, Obj_lianzi, Obj_maojin, Obj_maojin1, Obj_jingzi1, Obj_chouti, Obj_chouti1, Obj_window;
  bool isLast = false;
};

REGISTER_COMPONENT(SceneThird1044);

}  // namespace Tolvan
