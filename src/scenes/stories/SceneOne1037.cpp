#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The night baker. The handprint or the cupboard opens the pantry, but only a look inside turns up the pillow; the
// phone lights up with the apprentice's message. After the second find the night's visitor walks past the window.
class SceneOne1037 final : public SceneObjectBase {
  static constexpr int kCount = 10;
  static constexpr int kFindsBeforeVisit = 2;
  static constexpr int kCupboardItem = 6;
  static constexpr float kVisitDelay = 1, kOpenDelay = 1;

  void Init() override {
    SceneObjectBase::Init();
    itemsCount = kCount;
    BtnMask = Require<AButton>("Obj_ani/Obj_mask");
    Btngui = Bg<AButton>("Obj_temp/Btngui");
    BtnSHouji = Bg<AButton>("Obj_temp/Btnshouji");
    BtnSHouji->SetClickCallback(this, &SceneOne1037::ClickPhone);
    Btn_duihua = Bg<AButton>("Items/Btn_duihua");
    BtnMen = Bg<AButton>("Items/BtnMen");
    BtnMen->SetClickCallback(this, &SceneOne1037::ClickMen);
    Obj_temp = Bg("Obj_temp");
    Btngui->SetClickCallback(this, &SceneOne1037::ClickCupboard);
    for (Node* child : Obj_temp->Children()) Obj_list.emplace_back(*child);
    BtnMask->SetClickCallback(this, &SceneOne1037::ClickMask);
    Btn_duihua->onClick.Add(this, &SceneOne1037::MessageRead);
  }

  void ClickMen() {
    ClickClueItem(BtnMen->GetNode());
    OpenPantry();
  }

  // The veil stays for the visitor's first second; a tap before that shakes the cross, so it is not lost.
  void ClickMask() {
    if (maskReady) return Require("Obj_ani").SetActive(false);
    Utils::PlayAudio("story/nothing");
    PropAnswers::Shake(Require("Obj_ani/Close"));
  }

  // The phone has said all it had to: it goes dark and takes no more taps.
  void MessageRead() {
    if (Node* lit = ListAt(2)) lit->SetActive(false);
    BtnSHouji->SetEnabled(false);
  }

  void OpenPantry() {
    if (Node* shut = ListAt(0); shut && shut->IsActive()) Utils::PlayAudio("story/creak");
    if (Node* shut = ListAt(0)) shut->SetActive(false);
    if (Node* open = ListAt(1)) open->SetActive(true);
  }

  void ClickPhone() {
    if (Node* lit = ListAt(2)) lit->SetActive(true);
    Utils::PlayAudio("Level4037/buzz");
    Reveal(Btn_duihua->GetNode());
  }

  void ClickCupboard() {
    OpenPantry();
    Btngui->GetNode().SetActive(false);
    if (Node* pillow = ItemAt(kCupboardItem)) Reveal(*pillow);
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    if (FoundCount() == kFindsBeforeVisit) CallLater(&SceneOne1037::ShowAni, kVisitDelay);
  }

  void ShowAni() {
    Node& ani = Require("Obj_ani");
    ani.SetActive(true);
    if (Node* walker = ChildAt(ani, 1)) walker->Require<SkeletonView>().Play("animation", true);
    Utils::PlayAudio("Level4037/dream");
    CallLater(&SceneOne1037::Open, kOpenDelay);
  }

  void Open() {
    maskReady = true;
    BtnMask->SetEnabled(true);
  }

  Node* ListAt(size_t index) const { return index < Obj_list.size() ? Obj_list[index].Get() : nullptr; }

  Ref<Node> Obj_temp;
  std::vector<Ref<Node>> Obj_list;
  Ref<AButton> BtnMen, Btn_duihua, BtnSHouji, Btngui, BtnMask;
  bool maskReady = false;
};

REGISTER_COMPONENT(SceneOne1037);

}  // namespace Tolvan
