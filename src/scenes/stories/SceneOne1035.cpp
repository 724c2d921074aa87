#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The library at night. Five finds in, lightning flashes and something up on the top shelf takes fright: feathers,
// fallen books and a card stuck in the return slot. The news and the card can be read up close.
class SceneOne1035 final : public SceneObjectBase {
  static constexpr int kFindsBeforeThunder = 5;
  static constexpr int kNewsPage = 1, kCardPage = 2;
  // The card that the thunder shakes loose, and the slot gives back.
  static constexpr size_t kCard = 11;
  static constexpr float kCardPushedY = -94, kPushSeconds = 0.3f, kFlashSeconds = 0.2f;

  void Init() override {
    SceneObjectBase::Init();
    BtnCard1 = Bg<AButton>("BtnCard");
    Obj_card1 = Bg("Obj_card1");
    Obj_card2 = Bg("Obj_card2");
    Obj_screen = Bg("Obj_screen");
    Obj_tip1 = Bg("Obj_tip1");
    Obj_temp = Require("Obj_temp");
    BtnMask = Obj_temp->Require<AButton>("Obj_mask");
    Btn_Xinwen = Bg<AButton>("Items/Obj_xinwen");
    Btn_Crad = Bg<AButton>("Items/Obj_kapian");

    BtnMask->SetClickCallback(this, &SceneOne1035::ClickMask);
    Btn_Crad->SetClickCallback(this, &SceneOne1035::ClickCard);
    Btn_Xinwen->SetClickCallback(this, &SceneOne1035::ClickXinWen);
    for (int i = 0; i < Obj_temp->ChildCount(); ++i) Obj_list.emplace_back(Obj_temp->Child(i));
    for (auto name : {"Obj_shou1", "Obj_shou2", "Obj_shang1", "Obj_shang2", "Obj_zhijia", "Obj_kapian", "BtnLeg"})
      clueNodes.emplace_back(Clue(name));
    itemsCount = 12;
    BtnCard1->SetClickCallback(this, &SceneOne1035::PushCard);
    Bg<AButton>("Obj_tip1").SetClickCallback(this, &SceneOne1035::Hoot);
  }

  // She is no clue of her own: the clues say who she is. A tap only makes her look back.
  void Hoot() {
    Utils::PlayAudio("Level4035/hoot");
    if (Node* eyes = Obj_tip1->Find("Eyes"); eyes && !Tweens::IsTweening(*eyes)) PropAnswers::Swing(*eyes);
  }

  void ClickXinWen() { OpenCloseUp(Btn_Xinwen->GetNode(), kNewsPage); }
  void ClickCard() { OpenCloseUp(Btn_Crad->GetNode(), kCardPage); }

  void OpenCloseUp(Node& item, size_t page) {
    BtnMask->GetNode().SetActive(true);
    ClickClueItem(item);
    if (page < Obj_list.size()) Obj_list[page]->SetActive(true);
  }

  void ClickMask() {
    BtnMask->GetNode().SetActive(false);
    for (size_t page : {kNewsPage, kCardPage})
      if (page < Obj_list.size()) Obj_list[page]->SetActive(false);
  }

  // Pushed through, the card drops into the tray below.
  void PushCard() {
    Utils::PlayAudio("story/slide");
    BtnCard1->GetNode().SetActive(false);
    Obj_card2->SetActive(false);
    Tweens::LocalMoveY(Obj_card1, kCardPushedY, kPushSeconds);
    if (Node* card = ItemAt(kCard)) Reveal(*card);
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    if (FoundCount() == kFindsBeforeThunder) RunRoutine(PlayXuejiAni());
  }

  Routine PlayXuejiAni() {
    Utils::PlayAudio("Level4035/thunder");
    for (bool flash : {true, false, true}) {
      Obj_screen->SetActive(flash);
      co_await Seconds(kFlashSeconds);
    }
    Obj_screen->SetActive(false);
    for (Node* shown : {Obj_tip1.Get(), Obj_card1.Get(), Obj_card2.Get(), &BtnCard1->GetNode()}) shown->SetActive(true);
    for (const Ref<Node>& clue : clueNodes) Reveal(*clue);
    if (Node* card = ItemAt(kCard)) Conceal(*card);
  }

  Ref<AButton> BtnCard1, BtnMask, Btn_Xinwen, Btn_Crad;
  Ref<Node> Obj_card1, Obj_card2, Obj_screen, Obj_tip1, Obj_temp;
  std::vector<Ref<Node>> Obj_list, clueNodes;
};

REGISTER_COMPONENT(SceneOne1035);

}  // namespace Tolvan
