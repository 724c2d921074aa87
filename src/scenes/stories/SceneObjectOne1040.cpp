#include <string>

#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// Grandpa's orchard at night. Eyes glint under the garden cart; the lantern, turned up twice, lights the orchard and
// shows who has been eating the fruit.
class SceneObjectOne1040 final : public SceneObjectBase {
  // The clues that need the lantern are named by number, from this one on.
  static constexpr int kFirstLitClue = 5, kLastLitClue = 11;
  static constexpr int kBrightFrame = 2;
  static constexpr float kFlashSeconds = 0.2f, kHedgehogWaits = 1.2f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Bg("Obj_temp");
    for (auto [field, name] : {std::pair{&Obj_laoren1, "Obj_laoren1"},
                               {&Obj_laoren2, "Obj_laoren2"},
                               {&Obj_nv1, "Obj_nv1"},
                               {&Obj_nv2, "Obj_nv2"},
                               {&Obj_chexia1, "Obj_chexia1"},
                               {&Obj_chexia2, "Obj_chexia2"},
                               {&Obj_shan, "Obj_shan"}})
      *field = Obj_temp->Require(name);
    BtnYan = Obj_temp->Require<AButton>("Btnyan");
    BtnQianwang = Bg<AButton>("Obj_temp/BtnQianwang");
    Obj_di1 = BtnQianwang->Require("Obj_di1");
    Obj_di2 = BtnQianwang->Require("Obj_di2");
    Obj_di3 = BtnQianwang->Require("Obj_di3");
    ItemRoot1 = Bg("Items");
    BtnChexia = Bg<AButton>("Items/BtnChexia");
    BtnNaihe = Bg<AButton>("Items/7");

    BtnYan->SetClickCallback(this, &SceneObjectOne1040::ClickBtnYan);
    BtnQianwang->SetClickCallback(this, &SceneObjectOne1040::ClickBtnQianwang);
    BtnChexia->SetClickCallback(this, &SceneObjectOne1040::ClickBtnChexia);
    BtnNaihe->SetClickCallback(this, &SceneObjectOne1040::ClickBtnNaihe);
    for (int k = kFirstLitClue; k < ItemRoot1->ChildCount(); ++k)
      if (Node* clue = LitClue(k)) Conceal(*clue);
    for (int k = kFirstLitClue; k <= kLastLitClue; ++k)
      if (Node* clue = LitClue(k)) list.emplace_back(*clue);
  }

  // A clue the lantern shows; a number the picture lacks is logged and left out.
  Node* LitClue(int number) const { return Part(fmt::format("{}/{}", kItemRoot, number)); }

  void ClickBtnYan() {
    Utils::PlayAudio("story/rustle");
    Obj_chexia1->SetActive(false);
    Obj_chexia2->SetActive(true);
    Reveal(BtnChexia->GetNode());
    BtnYan->SetEnabled(false);
    // What the eyes were guarding lights up, so the tap reads as a step and the pear as the next one.
    if (auto* touches = Find<SceneTouches>(kPicture)) touches->Glance(BtnChexia->GetNode().WorldBounds().Centre());
  }

  void ClickBtnQianwang() {
    Utils::PlayAudio("Level4040/lantern");
    ++index;
    for (int i = 0; i < BtnQianwang->GetNode().ChildCount(); ++i) BtnQianwang->GetNode().Child(i).SetActive(i == index);
    if (index < kBrightFrame) return PropAnswers::Swing(BtnQianwang->GetNode());
    BtnQianwang->SetEnabled(false);
    RunRoutine(PlayAni());
    CallLater(&SceneObjectOne1040::Wait, kHedgehogWaits);
  }

  void ClickBtnChexia() { ClickClueItem(BtnChexia->GetNode()); }
  void ClickBtnNaihe() { ClickClueItem(BtnNaihe->GetNode()); }

  Routine PlayAni() {
    for (bool lit : {true, false, true}) {
      Obj_shan->SetActive(lit);
      co_await Seconds(kFlashSeconds);
    }
    Obj_shan->SetActive(false);
    for (auto name : {"4", "5", "6", "7"}) Obj_temp->Require(name).SetActive(true);
    SetEnable();
    Obj_laoren1->SetActive(false);
    Obj_laoren2->SetActive(true);
    Obj_nv1->SetActive(false);
    Obj_nv2->SetActive(true);
    Utils::PlayLoopAudio("Level1040/1040");
  }

  void SetEnable() {
    for (const Ref<Node>& clue : list) Reveal(*clue);
  }

  // The hedgehog is seen before it can be caught.
  void Wait() {
    BtnNaihe->SetEnabled(true);
    Reveal(BtnNaihe->GetNode());
  }

  Ref<Node> Obj_temp, Obj_laoren1, Obj_laoren2, Obj_nv1, Obj_nv2, Obj_chexia1, Obj_chexia2, Obj_shan;
  Ref<Node> Obj_di1, Obj_di2, Obj_di3, ItemRoot1;
  Ref<AButton> BtnYan, BtnQianwang, BtnChexia, BtnNaihe;
  int index = 0;
  std::vector<Ref<Node>> list;
};

REGISTER_COMPONENT(SceneObjectOne1040);

}  // namespace Tolvan
