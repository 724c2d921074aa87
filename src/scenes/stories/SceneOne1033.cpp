/*
 * Runs two views over one item list, a nook and a washroom. Finding the bulb and the fuse sets the
 * flags ClickDoor needs to show the washroom; ClickLeave returns to the nook. Washroom clues get a
 * find step from AddFindStep, and these steps raise one counter until CheckOpen starts the ending.
 * One chain has a fixed order: the curtain swipe brings out the shower switch, which starts the
 * mirror animation, whose end unlocks the doodle. Items and skeletons go by position, so
 * reordering them in the scene changes what a handler acts on.
 */
#include "engine/animation/ClipAnimation.h"
#include "mechanics/drag/SwipeDrags.h"
#include "scenes/Story.h"

namespace Tolvan {

// The campsite caravan and its washroom, over one list of clues. The washroom light needs two finds from the nook;
// inside, five clues come out one by one, from a swipe, a lid, a tap, a drag and the shower, and when all five are
// found the toy duck on the shelf has gone and the cupboard opens on who it really was.
class SceneOne1033 final : public SceneObjectBase {
  static constexpr int kWashroomClues = 5;
  static constexpr float kRevealDelay = 0.5f;
  // Items by their place in the list of clues.
  static constexpr size_t kFuse = 0, kFeather = 3, kWindow = 4, kBulb = 5, kDuckling = 6, kCrumbs = 7, kDown = 8,
                          kPrints = 9, kWeed = 10, kDoodle = 11;

  static clueItem& ClueOf(Node& item) { return item.Require<clueItem>(); }
  static Image& Picture(Node& item) { return item.Require<Image>(); }

  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Bg("Obj_temp");
    BtnMen = Obj_temp->Require<AButton>("BtnMen");
    Obj_wawa = Obj_temp->Require("Obj_wawa");
    Obj_gui1 = Obj_temp->Require("Obj_gui1");
    Obj_gui2 = Obj_temp->Require("Obj_gui2");
    BtnLianzi = Obj_temp->Require<AButton>("BtnLianzi");
    Obj_lianzikai = Obj_temp->Require("Obj_lianzikai");
    Obi_xue1 = Obj_temp->Require("Obi_xue1");
    Obj_bathroom = Obj_temp->Require("Obj_bathroom");
    Obj_yushequan = Obj_bathroom->Require("Obj_yushequan");
    Obj_shuikuang = Obj_bathroom->Require("Obj_shuikuang");
    Obj_yashua = Obj_bathroom->Require("Obj_yashua");
    Obj_diban = Obj_bathroom->Require("Obj_diban");
    BtnKaiguan = Obj_bathroom->Require<AButton>("BtnKaiguan");
    Obj_kai = Obj_bathroom->Require("Obj_kai");
    Btnmatongkai = Obj_bathroom->Require<AButton>("Btnmatongkai");
    Obj_bones = Obj_bathroom->Require("Obj_bones");
    SkeletonCl = Obj_bones->Require("SkeletonCl");
    Obj_yun = Obj_bones->Require("Obj_yun");

    BtnMen->SetClickCallback(this, &SceneOne1033::ClickDoor);
    BtnLianzi->SetClickCallback(this, &SceneOne1033::ClickBtnLianzi);
    BtnKaiguan->SetClickCallback(this, &SceneOne1033::ClickBtnKaiguan);
    InitBones();
    Btnmatongkai->SetClickCallback(this, &SceneOne1033::ClickLid);
    // This step is attached once here, so ClickLid has only to reveal the clue. The other four get
    // theirs when their own puzzle is solved.
    if (Node* down = ItemAt(kDown)) AddFindStep(*down, nullptr);
    Listen(kBulb, [this] { isShoujiGui = true; });
    Listen(kFuse, [this] { isShoujiWawa = true; });
    auto& swipe = SkeletonCl->Add<DragItemX>();
    swipe.distance = 20;
    swipe.isRevers = false;
    swipe.SetOnEndDragListener({this, &SceneOne1033::SwipeCurtain});
    if (Node* tap = Bone(4)) tap->Require<AButton>().SetClickCallback(this, &SceneOne1033::ClickTap);
    if (Node* cord = Bone(3)) cord->Require<AButton>().SetClickCallback(this, &SceneOne1033::ClickLeave);
    Obj_yashua->Add<DragItem>().SetOnEndDragListener({this, &SceneOne1033::DropToothbrush});
    // Listen adds nothing for a missing item, so ItemAt can be dereferenced inside the callback.
    for (size_t k : {kFuse, kFeather}) Listen(k, [this, k] { Conceal(*ItemAt(k)); });
  }

  // By its place below Obj_bones.
  Node* Bone(size_t index) const { return ChildAt(*Obj_bones, index); }
  SkeletonView* BoneView(size_t index) const {
    Node* bone = Bone(index);
    return bone ? &bone->Require<SkeletonView>() : nullptr;
  }

  template <class Function>
  void Listen(size_t index, Function function) {
    // Added beside the item's other click listeners, not in place of them. Calling this twice for
    // one item would run the function twice for each click.
    if (Node* item = ItemAt(index)) item->Require<AButton>().onClick.Add(this, std::move(function));
  }

  void InitBones() {
    // Every child of Obj_bones needs a SkeletonView, the curtain and Obj_yun included.
    for (Node* bone : Obj_bones->Children()) bone->Require<SkeletonView>().Play("animation", true);
  }

  // Found clues stand in the view they were found in: those of the washroom while it is lit, the others while not.
  void ChangeKuangState(bool value) {
    for (const Ref<AButton>& button : items) {
      Node& item = button->GetNode();
      // An item with more than one child is left alone. For the rest, value is true for the nook
      // and false for the washroom: on entering, a clue whose flag is false gives false == false
      // and shows, while one still flagged true is hidden.
      if (item.ChildCount() <= 1) item.SetActive(value == ClueOf(item).isNeedShowKuang);
    }
  }

  void SetRoomTappable(bool tappable) {
    // The cupboard, the bulb and the duckling stay visible but let taps through while the washroom
    // is open.
    Picture(*Obj_gui1).catchesHits = tappable;
    for (size_t k : {kBulb, kDuckling})
      if (Node* item = ItemAt(k)) Picture(*item).catchesHits = tappable;
  }

  // Without the fuse and the bulb the switch only rattles.
  void ClickDoor() {
    // Both flags are needed, in either order: with the bulb found and the fuse not, the second
    // test holds and the door stays shut. Neither flag is cleared, so later visits go straight in.
    if (!isShoujiGui || !isShoujiWawa) {
      Utils::PlayAudio("story/nothing");
      return BtnMen->Require<ClipAnimation>().Play();
    }
    Utils::PlayAudio("story/switch");
    BtnMen->SetEnabled(false);
    Obj_bathroom->SetActive(true);
    ChangeKuangState(false);
    SetRoomTappable(false);
  }

  void ClickLeave() {
    Utils::PlayAudio("story/switch");
    Obj_bathroom->SetActive(false);
    SetRoomTappable(true);
    BtnMen->SetEnabled(true);
    ChangeKuangState(true);
  }

  void ClickBtnLianzi() {
    Utils::PlayAudio("story/rustle");
    BtnLianzi->GetNode().SetActive(false);
    Obj_lianzikai->SetActive(true);
    // This clue belongs to the nook, so it gets no find step and does not move the washroom count.
    if (Node* window = ItemAt(kWindow)) window->Require<AButton>().SetEnabled(true);
  }

  void ClickLid() {
    Utils::PlayAudio("story/creak");
    Btnmatongkai->SetEnabled(false);
    if (Node* down = ItemAt(kDown)) Reveal(*down);
    if (SkeletonView* basket = BoneView(2)) basket->Play("animation2");
  }

  // Only a brisk swipe to the right draws the shower curtain.
  void SwipeCurtain() {
    auto& swipe = SkeletonCl->Require<DragItemX>();
    // An offset of 0 or less, such as -30, leaves the swipe enabled for another try.
    if (swipe.GetDataValue().x <= 0) return;
    Utils::PlayAudio("story/rustle");
    SkeletonCl->Require<SkeletonView>().Play("animation2");
    // A second swipe would give the crumbs a second find step, and one find would then count
    // twice.
    swipe.SetEnabled(false);
    Picture(*SkeletonCl).catchesHits = false;
    BtnKaiguan->GetNode().SetActive(true);
    if (Node* crumbs = ItemAt(kCrumbs)) Unlock(*crumbs, nullptr);
  }

  void ClickTap() {
    Utils::PlayAudio("story/water");
    Node* tap = Bone(4);
    tap->Require<SkeletonView>().Play("animation2", true);
    // The tap must not run again, because each run adds another find step to the weed.
    Picture(*tap).catchesHits = false;
    if (Node* weed = ItemAt(kWeed)) {
      Picture(*weed).catchesHits = true;
      ClueOf(*weed).isNeedShowKuang = false;
      AddFindStep(*weed, Obj_shuikuang.Get());
    }
  }

  // Anywhere but on the mat, the toothbrush glides back.
  void DropToothbrush() {
    if (!DragItem::IsInArea(Obj_yashua, -126, 108, -300, -225)) return;
    Utils::PlayAudio("story/rustle");
    Obj_yashua->SetActive(false);
    Obj_diban->SetActive(false);
    if (Node* foam = Bone(6)) {
      foam->SetActive(true);
      // The prints wait for the end of this animation, so they do not show through the foam while
      // it plays.
      foam->Require<SkeletonView>().Play("animation2").OnComplete({this, &SceneOne1033::Finish1});
    }
  }

  void Finish1() {
    Node* prints = ItemAt(kPrints);
    if (!prints) return;
    // Does the work of Unlock with a reveal before it, and clears the foam away from the prints.
    Reveal(*prints);
    prints->Require<AButton>().SetEnabled(true);
    if (Node* foam = Bone(6)) foam->SetActive(false);
    ClueOf(*prints).isNeedShowKuang = false;
    AddFindStep(*prints, nullptr);
  }

  void ClickBtnKaiguan() {
    Utils::PlayAudio("story/water");
    BtnKaiguan->GetNode().SetActive(false);
    Obj_kai->SetActive(true);
    if (Node* shower = Bone(5)) {
      shower->SetActive(true);
      shower->Require<SkeletonView>().Play("animation2", true);
    }
    Obj_yun->SetActive(true);
    Obj_yun->Require<SkeletonView>().Play("animation2", true);
    // The shower and Obj_yun loop, but the mirror plays without the loop argument, and its end
    // calls Finish.
    if (SkeletonView* mirror = BoneView(1)) mirror->Play("animation2").OnComplete({this, &SceneOne1033::Finish});
  }

  void Finish() {
    if (Node* doodle = ItemAt(kDoodle)) Unlock(*doodle, Obj_yushequan.Get());
  }

  // Call this once for each item, since every call adds a find step. Pass null for shows when the
  // find has nothing more to bring up.
  void Unlock(Node& item, Node* shows) {
    item.Require<AButton>().SetEnabled(true);
    ClueOf(item).isNeedShowKuang = false;
    AddFindStep(item, shows);
  }

  // After the find of a washroom clue, once.
  void AddFindStep(Node& item, Node* shows) {
    // The callback outlives this call, so it holds Refs of its own instead of the parameters.
    const Ref<Node> found = item;
    const Ref<Node> shown = shows;
    item.Require<AButton>().onClick.Add(this, [this, found, shown] {
      ClueOf(*found).isNeedShowKuang = false;
      // A found clue takes no more clicks, which keeps it from being counted again.
      found->Require<AButton>().SetEnabled(false);
      if (shown) shown->SetActive(true);
      ++index;
      CheckOpen();
    });
  }

  void CheckOpen() {
    // The clues may be found in any order: counts 1 to 4 return here and the fifth goes on. The
    // exact match also keeps the ending from being scheduled twice.
    if (index != kWashroomClues) return;
    CallLater(&SceneOne1033::PlayAni, kRevealDelay);
    CallLater(&SceneOne1033::PlayAudio, kRevealDelay);
    // This swap happens at once, while the cupboard, the cord and the sounds follow half a second
    // later.
    Obi_xue1->SetActive(true);
    Obj_wawa->SetActive(false);
  }

  // The cupboard opens on the duckling, whose find brings his mother's feather to the door.
  void PlayAni() {
    // This is the cord that ClickLeave listens to, so it moves just as the nook has something new
    // to show.
    if (SkeletonView* cord = BoneView(3)) cord->Play("animation2");
    Obj_gui1->SetActive(false);
    Obj_gui2->SetActive(true);
    if (Node* duckling = ItemAt(kDuckling)) {
      Reveal(*duckling);
      // Added this late, so a click on the duckling brings the feather only after the cupboard has
      // opened. The feather's own listener from Init then conceals it when it is found.
      Listen(kDuckling, [this] {
        if (Node* feather = ItemAt(kFeather)) Reveal(*feather);
      });
    }
  }

  void PlayAudio() {
    Utils::PlayAudio("Level1033/1033 (3)");
    Utils::PlayAudio("Level1033/1033 (5)");
  }

  Ref<Node> Obj_temp, Obj_wawa, Obj_gui1, Obj_gui2, Obj_lianzikai, Obi_xue1, Obj_bathroom, Obj_yushequan, Obj_shuikuang,
      Obj_yashua, Obj_diban, Obj_kai, Obj_bones, SkeletonCl, Obj_yun;
  Ref<AButton> BtnMen, BtnLianzi, BtnKaiguan, Btnmatongkai;
  // Counts washroom finds and is not a position in the item list.
  int index = 0;
  // Set by the bulb, and the flag below by the fuse.
  bool isShoujiGui = false;
  bool isShoujiWawa = false;
};

REGISTER_COMPONENT(SceneOne1033);

}  // namespace Tolvan
