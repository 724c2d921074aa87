#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The star's tiara is gone: under the wig its stand is bare, and the note in the mirror says who rehearses tonight.
class SceneOne1011 final : public SceneObjectBase {
  static constexpr float kFallSeconds = 0.45f, kLandSeconds = 0.35f, kFretSeconds = 0.8f;
  // The wig comes to rest on its side on the floor, clear of the clues there.
  static constexpr Vec2 kWigOnFloor{-170, -250};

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
    paperBtn->onClick.Add(this, &SceneOne1011::PutNoteDown);
    Conceal(ItemPaperBtn->GetNode());
    // After the find, so the note the player has taken does not come back.
    ItemPaperBtn->onClick.Add(this, &SceneOne1011::ClickPaper);
    paperTriggerBtn->onClick.Add(this, &SceneOne1011::ShowPaper);

    Rattle(Bg("Props/Poster"), "story/rustle");
    Rattle(Bg("Props/MirrorNote"), "story/rustle");
    Rattle(Bg("Props/Door"));
    Bg<AButton>("Star").SetClickCallback(this, &SceneOne1011::Fret);
  }

  // Pulled off, the wig drops from the finger to the floor rather than vanishing under it.
  void OnHairDragEnd() {
    Utils::PlayAudio("story/rustle");
    Node& fallen = Bg("Props/FallenWig");
    fallen.SetPosition(hairObj->Position());
    fallen.SetActive(true);
    Tweens::AnchoredMove(fallen, kWigOnFloor, kFallSeconds).Ease(Ease::OutBounce);
    Tweens::Rotate(fallen, 80, kFallSeconds);
    Tweens::Scale(fallen, 0.8f, kFallSeconds);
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

  // The note shrinks from the close-up down onto the table, where a light shows that it is still to be taken.
  void PutNoteDown() {
    Node& note = ItemPaperBtn->GetNode();
    const Vec2 home = note.anchoredPosition;
    note.SetPosition(paperBtn->GetNode().Position());
    note.scale = Vec2{3};
    Tweens::AnchoredMove(note, home, kLandSeconds).Ease(Ease::InQuad);
    Tweens::Scale(note, 1, kLandSeconds).Ease(Ease::InQuad).OnComplete({this, [this] {
                                                                          if (auto* touches =
                                                                                  Require(kPicture).Get<SceneTouches>())
                                                                            touches->Glance(
                                                                                ItemPaperBtn->GetNode().Position());
                                                                        }});
  }

  // The star wrings her hands: her tiara is what she wants.
  void Fret() {
    Utils::PlayAudio("Level4011/sigh");
    auto& star = Bg<SkeletonView>("Star");
    star.Play("shiver", true);
    star.Queue("idle", true, kFretSeconds);
  }

  Ref<Node> hairObj;
  Ref<DragItem> hairItem;
  Ref<AButton> itemHeadBtn, paperBtn, ItemPaperBtn, paperTriggerBtn;
};

REGISTER_COMPONENT(SceneOne1011);

}  // namespace Tolvan
