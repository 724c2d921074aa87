/*
 * Runs a scene of drags, each of which can free a clue. Init looks up the nodes, conceals six
 * clues and gives each draggable a handler for the end of its drag. Those handlers check where the
 * thing was dropped, except for the rope and the cord, which work from any spot, then change the
 * picture and reveal the matching clue. Two flags order the lighting: the match must burn before
 * it can light the lamp, and the lamp must be lit before the rope brings the puppet.
 * CheckCondition watches the number of finds and brings out the last prop.
 */
#include "engine/animation/ClipAnimation.h"
#include "scenes/SceneTouches.h"
#include "scenes/SceneWindow.h"
#include "scenes/Story.h"

namespace Tolvan {

// The dark puppet booth. A match struck on its box lights the lamp; the rope lets the paper screen down, and once the
// booth is lit a shadow puppet dances on it; the key opens the chest, the towel wipes the mirror, the cord tips a shoe
// off the shelf, and after the seventh find the basin fills.
class SceneOne1043 final : public SceneObjectBase {
  static constexpr int kCount = 8;
  // Index into the scene's items, used through ItemAt, so it has to follow the order of the clues
  // there.
  static constexpr int kPuppetItem = 7;
  // Compared with <=, so a count of 6 still holds the basin back and 7 lets it through.
  static constexpr int kFindsBeforeBasin = 6;
  static constexpr float kPaperOpen = 0.5f, kWipe = 0.8f;

  void Init() override {
    SceneObjectBase::Init();
    lightObj = Bg("images/light");
    darkObj = Bg("images/dark");
    darkObj->SetActive(true);
    darkObj->Require<AButton>().SetClickCallback(this, &SceneOne1043::TapInTheDark);
    lightObj->SetActive(false);
    matchObj = Bg("images/match");
    matchDragItem = matchObj->Add<DragItem>();
    matchDragItem->SetOnEndDragListener({this, &SceneOne1043::OnEndDragMatch});
    itemShadow = Bg<AButton>("Items/itemShadow");
    itemShoe = Bg<AButton>("Items/itemShoe");
    itemBasin = Bg<AButton>("Items/itemBasin");
    itemFace = Bg<AButton>("Items/itemFace");
    itemMirror = Bg<AButton>("Items/itemMirror");
    itemEye = Bg<AButton>("Items/itemEye");
    itemPiying = Bg<AButton>("window/paperOpen/itemPiying");
    // The eye is left out of this list: it is the one clue here that no other action has to bring
    // out first.
    for (AButton* item : {&*itemShadow, &*itemPiying, &*itemShoe, &*itemBasin, &*itemFace, &*itemMirror})
      Conceal(item->GetNode());
    itemEye->onClick.Add(this, &SceneOne1043::ClickEye);
    eyeObj = Bg("images/eye");
    basinObj2 = Bg("images/basin2");
    basinObj2->SetActive(false);
    ropeObj = Bg("images/ropeDrag");
    ropeDragItem = ropeObj->Add<DragItem>();
    ropeDragItem->SetOnEndDragListener({this, &SceneOne1043::OnRopeDrag});
    paperObj = Bg("window/paperOpen");
    paperObj->Require<AButton>().onClick.Add(this, &SceneOne1043::HidePaper);
    paperWindow = paperObj->Require<SceneWindow>();
    paperWindow->Init(*this);
    paperWindow->onClose = {this, &SceneOne1043::HidePaper};
    piyingSkeleton = Bg<SkeletonView>("window/paperOpen/piying");
    towelObj = Bg("images/towel");
    towelDragItem = towelObj->Add<DragItem>();
    towelDragItem->SetOnEndDragListener({this, &SceneOne1043::EndDragTowel});
    mirrorObj2 = Bg("images/mirror2");
    Obj_bu = Bg("images/towel1");
    bailingObj = Bg("images/bailing");
    bailingDragItem = Bg("images/bailingDrag").Add<DragItem>();
    bailingDragItem->SetOnEndDragListener({this, &SceneOne1043::EndDragBailing});
    shoeObj = Bg("images/shoe");
    shoeObj->SetActive(false);
    keyObj = Bg("images/key");
    keyDragItem = keyObj->Add<DragItem>();
    keyDragItem->SetOnEndDragListener({this, &SceneOne1043::EndDragKey});
    boxObj = Bg("images/box1");
    itemsCount = kCount;
    itemPiying->SetClickCallback(this, &SceneOne1043::ClickPuppet);
  }

  // Struck on the box first, then held to the lamp; the match goes back to where it was picked up either way.
  void OnEndDragMatch() {
    // The flag picks the branch: an unlit match does nothing at the lamp, and a burning one cannot
    // be struck again on the box.
    if (DragItem::IsInArea(matchObj, 40, 100, 310, 360) && !isMatchFire) {
      isMatchFire = true;
      OnMatchFire();
    } else if (DragItem::IsInArea(matchObj, -260, -220, 460, 540) && isMatchFire) {
      isLightUp = true;
      // Takes the match out of hit testing once the lamp burns, so that it is not picked up for a
      // second lighting.
      matchObj->Require<Image>().catchesHits = false;
      LightUp();
    }
  }

  // Nothing can be made out in the dark but the match, which swings and shows where it goes next.
  void TapInTheDark() {
    if (auto* touches = Require(kPicture).Get<SceneTouches>()) touches->Nudge(matchObj->Require<DragNudge>());
  }

  void OnMatchFire() {
    // Moves the hint's target to the lamp, so a tap in the dark now points to the second step
    // instead of the box.
    matchObj->Require<DragNudge>().place = "images/Lamp";
    ShowMatch(false);
    Utils::PlayAudio("Level4043/strike");
  }

  // Swaps the two looks of the match, exactly one of which is meant to show; a child that is not
  // found is skipped.
  void ShowMatch(bool unlit) {
    if (Node* stick = matchObj->Find("huocai1")) stick->SetActive(unlit);
    if (Node* flame = matchObj->Find("huocai2")) flame->SetActive(!unlit);
  }

  // Swaps the dark picture for the lit one and puts the match's flame out. isMatchFire stays true,
  // so the match does not count as unstruck again.
  void LightUp() {
    isLightUp = true;
    lightObj->SetActive(true);
    matchObj->SetActive(true);
    ShowMatch(true);
    darkObj->SetActive(false);
    Utils::PlayAudio("story/flame");
    Reveal(itemShadow->GetNode());
  }

  // Every pull lets the screen down; the puppet is on it only while the booth is lit.
  void OnRopeDrag() {
    paperObj->SetActive(true);
    auto& paper = paperObj->Require<Image>();
    // Emptied before each pull, so the screen unrolls from nothing even if an earlier pull left it
    // full.
    paper.fillAmount = 0;
    Utils::PlayAudio("story/rustle");
    Tweens::Fill(paper, 1, kPaperOpen).OnComplete({this, [this] {
                                                     // Tested when the screen is fully down, half a
                                                     // second after the pull, so a screen pulled in the
                                                     // dark stays empty until the next pull.
                                                     if (!isLightUp) return;
                                                     piyingSkeleton->GetNode().SetActive(true);
                                                     // Track and pose are reset before playing, so the
                                                     // dance starts afresh and not from the pose in which
                                                     // the last one was cut off.
                                                     piyingSkeleton->ClearTrack();
                                                     piyingSkeleton->SetToSetupPose();
                                                     piyingSkeleton->Play("animation", true);
                                                     Reveal(itemPiying->GetNode());
                                                   }});
  }

  // Reached both by a tap on the paper and by the window's own closing. It undoes what the rope
  // handler showed, puppet, clue and screen, so that the next pull starts from the same state.
  void HidePaper() {
    piyingSkeleton->GetNode().SetActive(false);
    CloseKuang(false);
    // Sets the dancing puppet's frame for the next showing: on if it was already found, off if
    // not, as the frame lives under the paper and is seen again with it.
    if (Node* frame = paperObj->Find("piying/Obj_kuang")) frame->SetActive(PuppetFound());
    Conceal(itemPiying->GetNode());
    paperObj->SetActive(false);
    paperWindow->Hide();
  }

  void CloseKuang(bool value) {
    if (Node* puppet = ItemAt(kPuppetItem))
      if (Node* frame = puppet->Find("kuang")) frame->SetActive(value);
  }

  // Looks for the puppet's node among the finds. The null test on a match matters: with no such
  // item, an empty entry would equal the null pointer and pass for a find.
  bool PuppetFound() const {
    Node* puppet = ItemAt(kPuppetItem);
    for (const auto& found : haveAddList)
      if (found.Get() == puppet) return puppet != nullptr;
    return false;
  }

  // Books the find through the common clue handling, then lights the frame on the dancing figure
  // itself, which is a different node from the clue's own ring.
  void ClickPuppet() {
    if (Node* puppet = ItemAt(kPuppetItem)) ClickClueItem(*puppet);
    if (Node* frame = paperObj->Find("piying/Obj_kuang")) frame->SetActive(true);
  }

  void ClickEye() { eyeObj->Require<ClipAnimation>().Stop(); }

  void EndDragKey() {
    if (DragItem::IsInArea(keyObj, -214, -107, 392, 472)) OpenBox();
  }

  void OpenBox() {
    keyObj->Require<Image>().catchesHits = false;
    keyDragItem->SetEnabled(false);  // used: it asks for nothing more
    Utils::PlayAudio("story/unlock");
    Reveal(itemFace->GetNode());
    // Closed and open chest share one node: children 1 and 5 make way for 2, 3 and 4, and child 0
    // is left as it is. The indexes depend on the child order in the scene.
    for (size_t child : {1, 5})
      if (Node* part = ChildAt(boxObj, child)) part->SetActive(false);
    for (size_t child : {2, 3, 4})
      if (Node* part = ChildAt(boxObj, child)) part->SetActive(true);
  }

  void EndDragTowel() {
    if (DragItem::IsInArea(towelObj, -104, -50, 420, 490)) RunRoutine(PlayBuAni());
  }

  Routine PlayBuAni() {
    Obj_bu->SetActive(true);
    Obj_bu->Require<ClipAnimation>().Play();
    Utils::PlayAudio("story/rustle");
    // Done before the wait, so the towel cannot be dropped again and start a second wipe while
    // this one is running.
    towelObj->Require<Image>().catchesHits = false;
    towelObj->SetActive(false);
    // The clue and the wiped mirror come only after 0.8 seconds, when the wiping cloth is gone
    // from in front of them.
    co_await Seconds(kWipe);
    Obj_bu->Require<ClipAnimation>().Stop();
    Obj_bu->SetActive(false);
    Reveal(itemMirror->GetNode());
    mirrorObj2->SetActive(true);
  }

  // Wherever the cord is let go, the cloth flies up and the shoe drops.
  void EndDragBailing() {
    shoeObj->SetActive(true);
    Tweens::LocalMoveY(bailingObj, 666, 0.3f);
    // Lifted to 900 first, keeping its x, so that the move to 760 is a fall of 140 units over half
    // a second.
    shoeObj->anchoredPosition = {shoeObj->anchoredPosition.x, 900};
    Tweens::AnchoredMoveY(shoeObj, 760, 0.5f);
    Utils::PlayAudio("story/boing");
    Reveal(itemShoe->GetNode());
    bailingDragItem->GetNode().Require<Image>().catchesHits = false;
  }

  void CheckCondition() override {
    // The base class goes first, and the basin is then judged by the count of finds that stands
    // after it.
    SceneObjectBase::CheckCondition();
    if (FoundCount() <= kFindsBeforeBasin) return;
    basinObj2->SetActive(true);
    Reveal(itemBasin->GetNode());
  }

  Ref<Node> lightObj, darkObj, matchObj, basinObj2, eyeObj, ropeObj, towelObj, Obj_bu, mirrorObj2, bailingObj, shoeObj,
      keyObj, boxObj, paperObj;
  Ref<SceneWindow> paperWindow;
  Ref<SkeletonView> piyingSkeleton;
  Ref<AButton> itemShadow, itemShoe, itemBasin, itemFace, itemMirror, itemEye, itemPiying;
  Ref<DragItem> matchDragItem, ropeDragItem, towelDragItem, bailingDragItem, keyDragItem;
  // Both flags go from false to true once and are not reset while the scene lives.
  bool isMatchFire = false;
  bool isLightUp = false;
};

REGISTER_COMPONENT(SceneOne1043);

}  // namespace Tolvan
