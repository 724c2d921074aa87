#include "scenes/Story.h"

namespace Tolvan {

// The star's tiara is gone: under the wig its stand is bare, and the note in the mirror says who rehearses tonight.
class SceneOne1011 final : public SceneObjectBase {
  void InitEvent() override {
    SceneObjectBase::InitEvent();
    hairObj = Bg("images/hair");
    itemHeadBtn = Bg<AButton>("Items/ItemHead");
    paperBtn = Require<AButton>("Window/paperBtn");
    ItemPaperBtn = Bg<AButton>("Items/ItemPaper");
    paperTriggerBtn = Bg<AButton>("images/paperTriggerBtn");

    Conceal(itemHeadBtn->GetNode());
    hairItem = &hairObj->Add<DragItem>();
    hairItem->SetOnEndDragListener({this, &SceneOne1011::OnHairDragEnd});
    paperBtn->onClick.Add(this, &SceneOne1011::ClickPaper);
    Conceal(ItemPaperBtn->GetNode());
    // After the find, so the note the player has taken does not come back.
    ItemPaperBtn->onClick.Add(this, &SceneOne1011::ClickPaper);
    paperTriggerBtn->onClick.Add(this, &SceneOne1011::ShowPaper);
  }

  void OnHairDragEnd() {
    Utils::PlayAudio("story/rustle");
    hairObj->SetActive(false);
    Reveal(itemHeadBtn->GetNode());
  }

  void ShowPaper() {
    Utils::PlayAudio("story/rustle");
    paperBtn->GetNode().SetActive(true);
    paperTriggerBtn->GetNode().SetActive(false);
  }

  void ClickPaper() {
    paperBtn->GetNode().SetActive(false);
    Reveal(ItemPaperBtn->GetNode());
  }

  Ref<Node> hairObj;
  Ref<DragItem> hairItem;
  Ref<AButton> itemHeadBtn, paperBtn, ItemPaperBtn, paperTriggerBtn;
};

REGISTER_COMPONENT(SceneOne1011);

}  // namespace Tolvan
