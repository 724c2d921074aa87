/*
 * Clues here are mostly gated by tappability: InitEvent turns off taps on seven items, and the
 * handler of a prop turns them on once that prop has been opened. Some props depend on others, as
 * the package gives the key, the quilt uncovers the box, and only then can the key open it. The
 * overridden ClickClueItem watches the count and unlocks the television, whose own tap finally
 * enables the last clue.
 */
#include "scenes/Story.h"

namespace Tolvan {

// Grandma's bedroom is full of hiding places. Nine finds in, the television is ready to show where she is.
class SceneTwo1002 final : public SceneObjectBase {
  static constexpr int kFindsBeforeGrandma = 9;

  void InitEvent() override {
    Listen(Bg("images/quilt"), &SceneTwo1002::ClickQuilt);
    Listen(Bg("images/paper1"), &SceneTwo1002::ClickPaper);
    Listen(Require("Top/paper2"), &SceneTwo1002::ClickPaper2);
    Listen(Bg("Items/paperItem"), &SceneTwo1002::ClickPaperItem);
    Listen(Bg("images/cabinetUpBtn2"), &SceneTwo1002::ClickCabinetUpBtn2);
    Listen(Bg("images/cabinetDownBtn2"), &SceneTwo1002::ClickCabinetDwonBtn2);
    Listen(Bg("images/packageImageBtn"), &SceneTwo1002::ClickPackageBtn);
    Listen(Bg("images/grandmaImageBtn"), &SceneTwo1002::ClickGrandmaImageBtn);
    Listen(Bg("images/mirrorBtn"), &SceneTwo1002::ClickMirror);
    Listen(Bg("Items/ghostBtn"), &SceneTwo1002::ClickGhost);
    Listen(Require("Top/bigMirror/Close"), &SceneTwo1002::CloseMirror);
    Bg("images/key").Add<DragItem>().SetOnEndDragListener({this, &SceneTwo1002::EndDragKey});

    // Each of these needs a matching SetTappable with true in a handler below, or it can never be
    // found.
    for (auto item : {"paperItem", "cabinetUp", "cabinetDown", "packageBtn", "grandmaBtn", "ghostBtn", "goldBtn"})
      SetTappable(ItemRoot->Require(item), false);
    // The ghost button is both untappable and inactive, so ClickMirror has to undo both.
    for (auto path : {"images/grandmaImage", "images/ghost", "images/package1", "Items/ghostBtn"})
      Bg(path).SetActive(false);
    Require("Top/bigMirror").SetActive(false);
    // Until then it lets taps through to the room, which answers them.
    SetTappable(Bg("images/grandmaImageBtn"), false);
  }

  void Listen(Node& button, void (SceneTwo1002::*handler)()) { button.Require<AButton>().onClick.Add(this, handler); }

  void ClickClueItem(Node& item) override {
    // The base call comes first, so the count is read after this item has been handled: at eight
    // the method returns, at nine the television wakes. Later finds repeat the same two settings
    // without further effect.
    SceneObjectBase::ClickClueItem(item);
    if (FoundCount() < kFindsBeforeGrandma) return;
    SetTappable(Bg("images/grandmaImageBtn"), true);
    Bg("images/grandmaImageBtn/Ready").SetActive(true);
  }

  // Hides a prop and shows what it has turned into.
  void Open(std::string_view closed, std::initializer_list<std::string_view> opened, std::string_view sound) {
    // Names are relative to images, so props under Top or Items must be switched by the caller.
    Bg("images").Require(closed).SetActive(false);
    for (const auto name : opened) Bg("images").Require(name).SetActive(true);
    Utils::PlayAudio(sound);
  }

  void ClickQuilt() { Open("quilt", {"quilt1", "quilt2", "box"}, "story/rustle"); }

  void ClickPaper() {
    Utils::PlayAudio("story/rustle");
    Require("Top/paper2").SetActive(true);
    // The large sheet lets taps through while the clue paperItem takes them.
    SetTappable(Require("Top/paper2"), false);
    SetTappable(Bg("Items/paperItem"), true);
  }

  void ClickPaper2() {
    // The clue goes untappable with the sheet, or it could be found with nothing on show.
    SetTappable(Bg("Items/paperItem"), false);
    Require("Top/paper2").SetActive(false);
  }

  void ClickPaperItem() {
    // Once the clue is found, the small paper is disabled and concealed, so the sheet cannot be
    // opened again.
    Bg<AButton>("images/paper1").interactable = false;
    Conceal(Bg("images/paper1"));
    Require("Top/paper2").SetActive(false);
  }

  void ClickCabinetUpBtn2() {
    Open("cabinetUpBtn2", {"cabinetUpImage"}, "story/creak");
    SetTappable(Bg("Items/cabinetUp"), true);
  }

  void ClickCabinetDwonBtn2() {
    Open("cabinetDownBtn2", {"cabinetDownImage"}, "story/creak");
    SetTappable(Bg("Items/cabinetDown"), true);
  }

  void ClickPackageBtn() {
    // The key comes out together with the open package; EndDragKey then waits for the quilt to be
    // lifted.
    Open("packageImageBtn", {"package1", "key"}, "story/rustle");
    SetTappable(Bg("Items/packageBtn"), true);
  }

  void EndDragKey() {
    // The box cannot be unlocked through the quilt.
    if (!Bg("images/box").IsActive() || !DragItem::IsInArea(Bg("images/key"), -280, -220, -30, 20)) return;
    Bg("images/key").SetActive(false);
    // Nothing replaces the box, hence the empty list; the gold clue becomes tappable instead.
    Open("box", {}, "story/unlock");
    SetTappable(Bg("Items/goldBtn"), true);
  }

  void ClickMirror() {
    Open("mirrorBtn", {}, "story/magic");
    Require("Top/bigMirror").SetActive(true);
    Bg("Items/ghostBtn").SetActive(true);
    SetTappable(Bg("Items/ghostBtn"), true);
  }

  // The way out before the comet is found; the mirror on the wall opens it again.
  void CloseMirror() {
    Require("Top/bigMirror").SetActive(false);
    Bg("Items/ghostBtn").SetActive(false);
    // Open hid this button, so it must be brought back or the mirror could not be reopened.
    Bg("images/mirrorBtn").SetActive(true);
  }

  void ClickGhost() {
    Bg("images/ghost").SetActive(true);
    // Unlike CloseMirror, this leaves mirrorBtn hidden, so a mirror whose ghost has been found
    // stays shut.
    Require("Top/bigMirror").SetActive(false);
  }

  void ClickGrandmaImageBtn() {
    Utils::PlayAudio("cheer");
    // This tap only shows the picture; the clue grandmaBtn still has to be tapped afterwards.
    Bg("images/grandmaImage").SetActive(true);
    SetTappable(Bg("Items/grandmaBtn"), true);
  }
};

REGISTER_COMPONENT(SceneTwo1002);

}  // namespace Tolvan
