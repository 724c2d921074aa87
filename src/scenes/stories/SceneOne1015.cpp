#include "engine/scene/World.h"
#include "mechanics/drag/SwipeDrags.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The robot's workshop hides four clues: behind a drawer that opens to two quick knocks, a curtain swiped to the right,
// a cupboard door swiped to the left, and in the computer's mail.
class SceneOne1015 final : public SceneObjectBase {
  static constexpr float kPairSeconds = 2;
  static constexpr float kSwipe = 10;
  static constexpr size_t kDrawerClue = 7, kCurtainClue = 9, kMailClue = 10, kCupboardClue = 11;

  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Require("view/Viewport/Content/Obj_temp");
    Obj_guizikai = Obj_temp->Require("Obj_guizikai");
    Obj_menkai = Obj_temp->Require("Obj_menkai");
    Obj_yigui = Obj_temp->Require("Obj_yigui");
    Obj_xinxi = Obj_temp->Require("Obj_xinxi");
    Obj_guimen = Obj_temp->Require("Obj_guimen");
    Obj_chouti = Obj_temp->Require<AButton>("Obj_chouti");
    BtnChat = Obj_temp->Require<AButton>("BtnChat");
    Obj_chouti->SetClickCallback(this, &SceneOne1015::ClickCount);
    BtnChat->SetClickCallback(this, &SceneOne1015::ClickChat);

    wardrobeDrag = Obj_yigui->Add<DragItemX>();
    wardrobeDrag->SetDistance(kSwipe);
    wardrobeDrag->SetOnEndDragListener({this, &SceneOne1015::EndDragWardrobe});
    doorDrag = Obj_guimen->Add<DragItemX>();
    doorDrag->SetDistance(-kSwipe);
    doorDrag->SetForward(true);
    doorDrag->SetOnEndDragListener({this, &SceneOne1015::EndDragDoor});

    // The props lie over the picture, so they answer stray taps themselves.
    AnswerTouchesOn(*Obj_temp);
  }

  void RevealAt(size_t index) {
    if (Node* clue = ItemAt(index)) Reveal(*clue);
  }

  // Two taps no more than two seconds apart open it. A knock that waited longer for its second is forgotten, and the
  // late tap begins a new pair: knocks at 0, 2.5 and 3 s open the drawer at 3 s. Were the slow pair dropped whole, a
  // player who once knocked singly would stay out of step with every quick pair after it.
  void ClickCount() {
    // Each tap is heard and seen as a knock, so that the first of a pair does not look ignored.
    Utils::PlayAudio("story/knock");
    if (Node* front = Obj_chouti->GetNode().Find("Plate"); front && !Tweens::IsTweening(*front))
      PropAnswers::Shake(*front);
    const auto now = static_cast<float>(GameTime());
    if (Count == 1 && now - curTime > kPairSeconds) Count = 0;
    if (Count++ == 0) curTime = now;
    if (Count < 2) return;
    Count = 0;
    if (!Obj_guizikai->IsActive()) Utils::PlayAudio("story/boing");
    Obj_guizikai->SetActive(true);
    RevealAt(kDrawerClue);
  }

  void ClickChat() {
    BtnChat->SetEnabled(false);
    Utils::PlayAudio("Level4015/print");
    Obj_xinxi->SetActive(true);
    RevealAt(kMailClue);
  }

  void EndDragWardrobe() {
    if (wardrobeDrag->GetDataValue().x <= 0) return;
    Utils::PlayAudio("story/slide");
    Obj_yigui->SetActive(false);
    RevealAt(kCurtainClue);
  }

  void EndDragDoor() {
    if (doorDrag->GetDataValue().x >= 0) return;
    Utils::PlayAudio("story/creak");
    doorDrag->SetEnabled(false);
    Obj_menkai->SetActive(true);
    RevealAt(kCupboardClue);
  }

  Ref<Node> Obj_temp, Obj_guizikai, Obj_menkai, Obj_yigui, Obj_xinxi, Obj_guimen;
  Ref<AButton> Obj_chouti, BtnChat;
  Ref<DragItemX> wardrobeDrag, doorDrag;
  int Count = 0;
  float curTime = 0;
};

REGISTER_COMPONENT(SceneOne1015);

}  // namespace Tolvan
