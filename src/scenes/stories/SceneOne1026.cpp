#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// Something snuffles in the dark farmhouse kitchen. The light shows a tail at the pantry door, and the key on the hook
// opens it.
class SceneOne1026 final : public SceneObjectBase {
  static constexpr std::string_view kLitClues[] = {"7", "8", "9", "10", "11", "12"};

  void Init() override {
    SceneObjectBase::Init();
    switchBtn = Bg<Button>("SwitchBtn");
    knifeBtn = Clue("12").Require<AButton>();
    knifeBtn->onClick.Add(this, &SceneOne1026::ClickKnife);
    switchBtn->onClick.Add(this, &SceneOne1026::ClickSwitch);
    underNodes.emplace_back(Bg("SP/1"));
    underNodes.emplace_back(Bg("move"));
    bodyObj = Bg("SP/1 (2)");
    knifeObj = Bg("move/1 (1)");
    BtnNv = Clue("11").Require<AButton>();
    bodyBtn = Clue("12").Require<AButton>();
    Conceal(bodyBtn->GetNode());
    bodyBtn->SetClickCallback(this, [this] {
      ClickClueItem(bodyBtn->GetNode());
      Conceal(bodyBtn->GetNode());
    });
    ItemRoot1 = ItemRoot;
    knifeDragItem = knifeObj->Add<DragItem>();
    knifeDragItem->SetOnEndDragListener({this, &SceneOne1026::DropKnife});
    for (std::string_view name : kLitClues) list.emplace_back(ItemRoot1->Require(name));
    Bg<AButton>("SP/1 (2)/Piglet").SetClickCallback(this, &SceneOne1026::Wriggle);
  }

  void Wriggle() {
    Utils::PlayAudio("Level4026/oink");
    Node& piglet = Bg("SP/1 (2)/Piglet");
    if (!Tweens::IsTweening(piglet)) PropAnswers::Swing(piglet);
  }

  void SetEnable() {
    for (const Ref<Node>& item : list) Reveal(*item);
  }

  void DropKnife(const PointerEvent& /*event*/) {
    if (!DragItem::IsInArea(*knifeObj, -350, -250, -500, 600)) return;
    ShowBox();
    knifeObj->Require<Image>().catchesHits = false;
  }

  void ShowBox() {
    Utils::PlayAudio("story/unlock");
    // The key stays in the lock: none is left on the hook.
    knifeObj->SetActive(false);
    bodyObj->SetActive(true);
    // Until now it could be seen but not reached: a tap went through to the kitchen.
    SetTappable(bodyBtn->GetNode(), true);
    Reveal(BtnNv->GetNode());
  }

  void ClickKnife() {
    knifeDragItem = knifeObj->Add<DragItem>();
    knifeDragItem->SetOnEndDragListener({this, &SceneOne1026::DropKnife});
  }

  void ClickSwitch() {
    Utils::PlayAudio("story/switch");
    switchBtn->Require<Image>().SetEnabled(false);
    SetEnable();
    for (const Ref<Node>& node : underNodes) node->SetActive(true);
    Conceal(BtnNv->GetNode());
  }

  Ref<Button> switchBtn;
  Ref<AButton> knifeBtn, bodyBtn, BtnNv;
  Ref<Node> bodyObj, knifeObj;
  Ref<DragItem> knifeDragItem;
  Ref<Node> ItemRoot1;
  std::vector<Ref<Node>> underNodes;
  std::vector<Ref<Node>> list;
};

REGISTER_COMPONENT(SceneOne1026);

}  // namespace Tolvan
