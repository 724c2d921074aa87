/*
 * Three clue buttons start concealed, and each is revealed by its own prop: a dropped key, a
 * dropped hammer or a tapped curtain. The hammer alone works with a delay, so that its swing is
 * seen before the crate goes. Two of the clues also open a large view over the scene, which a tap
 * on the view itself closes.
 */
#include "engine/animation/ClipAnimation.h"
#include "scenes/Story.h"

namespace Tolvan {

// Bea's shed. The key opens the chest with the garden camera, the hammer breaks the crate, and behind the curtain
// the thief sleeps. The camera's picture and the sleeper each open large when found, and close with a tap.
class SceneThree1028 final : public SceneObjectBase {
  void InitEvent() override {
    SceneObjectBase::InitEvent();
    boxBtn1 = Bg<AButton>("Items/boxBtn1");
    // HideHammer reveals this one, OnDropKey reveals boxBtn2 and OpenCurtain reveals bodyBtn;
    // without those calls the clues stay out of reach.
    Conceal(boxBtn1->GetNode());
    boxBtn2 = Bg<AButton>("Items/boxBtn2");
    Conceal(boxBtn2->GetNode());
    boxBtn2->onClick.Add(this, &SceneThree1028::OpenPaper);
    bodyBtn = Bg<AButton>("Items/bodyBtn");
    Conceal(bodyBtn->GetNode());
    bodyBtn->onClick.Add(this, &SceneThree1028::CheckBody);
    hammerObj = Bg("move/Hammer");
    hammerDragItem = hammerObj->Add<DragItem>();
    hammerDragItem->SetOnEndDragListener({this, &SceneThree1028::OnDropHammer});
    keyObj = Bg("move/Key");
    keyDragItem = keyObj->Add<DragItem>();
    keyDragItem->SetOnEndDragListener({this, &SceneThree1028::OnDropKey});
    boxObj1 = Bg("images/box1");
    boxObj2 = Bg("images/box2");
    curtainCloseBtn = Bg<AButton>("images/curtainCloseBtn");
    curtainCloseBtn->onClick.Add(this, &SceneThree1028::OpenCurtain);
    curtainOpenObj = Bg("images/curtainOpen");
    paperBtn = Require<AButton>("window/paper");
    paperBtn->GetNode().SetActive(false);
    paperBtn->onClick.Add(this, &SceneThree1028::ClosePaper);
    bodyBigBtn = Require<AButton>("window/body");
    bodyBigBtn->onClick.Add(this, &SceneThree1028::CloseBigBody);
  }

  void OnDropKey() {
    // A miss changes nothing here, so the key can be tried again.
    if (!DragItem::IsInArea(keyObj, -85, -10, -350, -290)) return;
    Utils::PlayAudio("story/unlock");
    keyObj->SetActive(false);
    // The two boxes work in opposite ways: box2 is a picture switched on by the key, while box1 is
    // switched off by the hammer.
    boxObj2->SetActive(true);
    Reveal(boxBtn2->GetNode());
  }

  void OnDropHammer() {
    if (!DragItem::IsInArea(hammerObj, -28, 106, -360, -280)) return;
    hammerDragItem->SetOrgPos({0, 0}, false);
    // Dragging stops for the 0.6 seconds of the swing; a second drop in that time would schedule
    // HideHammer twice.
    hammerDragItem->SetEnabled(false);
    hammerObj->Require<ClipAnimation>().Play();
    Utils::PlayAudio("story/knock");
    CallLater(&SceneThree1028::HideHammer, 0.6f);
  }

  void HideHammer() {
    Utils::PlayAudio("other/broke");
    hammerObj->SetActive(false);
    // The clue is revealed only now, not at the drop, so it cannot be tapped while the crate still
    // looks whole.
    Reveal(boxBtn1->GetNode());
    boxObj1->SetActive(false);
  }

  void OpenCurtain() {
    Utils::PlayAudio("story/rustle");
    Utils::PlayAudio("Level4028/snore");
    curtainCloseBtn->GetNode().SetActive(false);
    curtainOpenObj->SetActive(true);
    Reveal(bodyBtn->GetNode());
  }

  // These four only show or hide the large views; none of them counts a find, and the views can be
  // opened and closed repeatedly.
  void OpenPaper() { paperBtn->GetNode().SetActive(true); }
  void ClosePaper() { paperBtn->GetNode().SetActive(false); }
  void CheckBody() { bodyBigBtn->GetNode().SetActive(true); }
  void CloseBigBody() { bodyBigBtn->GetNode().SetActive(false); }

  Ref<AButton> boxBtn1, boxBtn2, bodyBtn, curtainCloseBtn, paperBtn, bodyBigBtn;
  Ref<Node> hammerObj, keyObj, boxObj1, boxObj2, curtainOpenObj;
  Ref<DragItem> hammerDragItem, keyDragItem;
};

REGISTER_COMPONENT(SceneThree1028);

}  // namespace Tolvan
