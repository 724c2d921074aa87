/*
 * Runs a room of looping effects, some of which end with a find, and adds a reaction to eight of
 * the clues. Init looks up the parts, starts two clips and three repeating calls, and ties a Find
 * method to each of those clues by index. The Find methods stop a clip, switch a node or lay a
 * picture over the room through ShowOver. Finding the film also starts PlayAni, the flash that
 * brings up the print; it uses Obj_hei, as the blinking lights do.
 */
#include "engine/animation/ClipAnimation.h"
#include "mechanics/FrameCycle.h"
#include "scenes/Story.h"

namespace Tolvan {

// The old manor's drawing room seems haunted: the television flickers, the lights blink, the empty chair rocks and a
// shadow creeps along the wall. Loaded with film, the old camera's flash catches who comes in at night.
class SceneOne1008 final : public SceneObjectBase {
  static constexpr std::string_view kImages = "view/Viewport/Content/bg/images/";
  static constexpr float kBlink = 0.2f, kFlash = 0.2f, kPrintUp = 0.3f, kRoleFade = 2;
  static constexpr float kPrintY = 56;
  static constexpr int kTvOpeningFrame = 1;

  void Init() override {
    SceneObjectBase::Init();
    itemsCount = 10;
    Obj_tv = Part("view/Viewport/Content/bg/Obj_tv");
    Obj_guiying = Image("Obj_guiying");
    Obj_yizi = Image("Obj_yizi");
    Obj_ball = Image("Obj_ball");
    Obj_role = Image("Obj_role");
    Obj_xiangpian = Image("Obj_xiangpian");
    Obj_xiangji = Image("Obj_xiangji");
    Obj_temp = Part("Obj_temp");
    Obj_hei = Image("Obj_hei");
    Obj_bai = Part("Obj_temp/Obj_bai");
    Obj_tupian = Part("Obj_temp/Obj_tupian");
    Obj_zhaopian = Part("Obj_temp/Obj_zhaopian");
    Obj_heiping = Image("Obj_heiping");
    Obj_mao = Image("Obj_mao");
    if (Node* button = Image("BtnBall")) BtnBall = button->Get<AButton>();
    if (Node* button = Image("BtnImage")) BtnImage = button->Get<AButton>();
    if (Node* button = Part("Obj_temp/BtnMask")) BtnMask = button->Get<AButton>();

    if (BtnImage) BtnImage->SetClickCallback(this, &SceneOne1008::ClickImage);
    if (BtnMask) BtnMask->SetClickCallback(this, &SceneOne1008::ClickMask);
    if (BtnBall) BtnBall->SetClickCallback(this, &SceneOne1008::ClickBall);
    PlayClip(Obj_yizi);
    PlayClip(Obj_guiying);

    // The numbers are places in the item list, so a change in the order of the items would tie
    // these reactions to the wrong finds. Items 7 and 8 get no reaction here.
    AddListener(6, &SceneOne1008::FindTail);
    AddListener(9, &SceneOne1008::FindShadow);
    AddListener(3, &SceneOne1008::FindBall);
    AddListener(1, &SceneOne1008::FindRemote);
    AddListener(4, &SceneOne1008::FindPhoto);
    AddListener(5, &SceneOne1008::FindFilm);
    AddListener(0, &SceneOne1008::FindCat);
    AddListener(2, &SceneOne1008::FindMirror);

    CallRepeating(&SceneOne1008::ChangeImage, 2, kBlink);
    CallRepeating(&SceneOne1008::PlayDeng, 2, 5);
    CallRepeating(&SceneOne1008::PlayRole, 2, 10);
  }

  // Within this class the name Image means this lookup, which is why PlayAni has to write
  // Engine::Image for the component type.
  Node* Image(std::string_view name) const { return Part(std::string(kImages) + std::string(name)); }

  void AddListener(size_t index, void (SceneOne1008::*listener)()) {
    if (Node* item = ItemAt(index)) item->Require<AButton>().onClick.Add(this, listener);
  }

  // Does nothing for a null node or one without a clip, as StopClip does too, so callers can pass
  // on whatever Init found without testing it.
  static void PlayClip(const Ref<Node>& node) {
    if (auto* clip = node ? node->Get<ClipAnimation>() : nullptr) clip->Play();
  }
  static void StopClip(const Ref<Node>& node) {
    if (auto* clip = node ? node->Get<ClipAnimation>() : nullptr) clip->Stop();
  }
  static void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
  }
  void ShowOver(const Ref<Node>& picture) {
    if (BtnMask) BtnMask->GetNode().SetActive(true);
    SetActive(picture, true);
  }

  void ClickImage() {
    Utils::PlayAudio("story/rustle");
    ShowOver(Obj_tupian);
  }

  // Hides all direct children of Obj_temp, which takes in the mask itself, Obj_tupian and
  // Obj_zhaopian. Obj_xiangji hangs under the images instead, so it stays shown.
  void ClickMask() {
    if (!Obj_temp) return;
    for (Node* child : Obj_temp->Children()) child->SetActive(false);
  }

  void ClickBall() {
    if (Node* ball = ItemAt(3)) Reveal(*ball);
    if (auto* clip = Obj_ball ? Obj_ball->Get<ClipAnimation>() : nullptr) {
      clip->SetEnabled(true);
      clip->Play();
    }
    Utils::PlayAudio("Level4008/bounce");
  }

  void FindTail() { StopClip(Obj_yizi); }
  void FindShadow() { StopClip(Obj_guiying); }

  // The ball that bounces and the clue that is found are separate nodes, so the clue's ring is
  // moved to wherever the clip stopped the ball.
  void FindBall() {
    StopClip(Obj_ball);
    Node* ball = ItemAt(3);
    Node* ring = ball ? ball->Find("kuang") : nullptr;
    if (ring && Obj_ball) ring->SetPosition(Obj_ball->Position());
  }

  void FindRemote() { SetActive(Obj_heiping, true); }
  void FindPhoto() { ShowOver(Obj_zhaopian); }

  void FindFilm() {
    ShowOver(Obj_xiangji);
    RunRoutine(PlayAni());
  }

  // The cat leaves the picture when found, and its ring goes too, as it would frame an empty spot.
  void FindCat() {
    SetActive(Obj_mao, false);
    if (Node* cat = ItemAt(0))
      if (Node* ring = cat->Find("kuang")) ring->SetActive(false);
  }

  void FindMirror() { SetActive(Obj_role, false); }

  void ChangeImage() {
    if (Obj_tv) tv.Step(*Obj_tv);
  }

  void PlayDeng() {
    SetActive(Obj_hei, true);
    CallLater(&SceneOne1008::PlayDengguan, kBlink);
  }

  void PlayDengguan() { SetActive(Obj_hei, false); }

  void PlayRole() {
    auto* face = Obj_role ? Obj_role->Get<Graphic>() : nullptr;
    if (!face) return;
    // The callback runs two seconds later, so it looks the graphic up again instead of keeping the
    // pointer. In and out take 2 + 2 = 4 seconds, which fits in the 10 between calls.
    Tweens::Fade(*face, 1, kRoleFade).OnComplete({this, [this] {
                                                    if (auto* graphic = Obj_role ? Obj_role->Get<Graphic>() : nullptr)
                                                      Tweens::Fade(*graphic, 0, kRoleFade);
                                                  }});
  }

  // The flash, and then the print slides out of the camera.
  Routine PlayAni() {
    Utils::PlayAudio("Level4008/flash");
    // White shows for 0.2 seconds, then white and dark fade together for another 0.2. The print
    // therefore starts to rise at 0.4 and arrives at 0.7.
    SetActive(Obj_bai, true);
    co_await Seconds(kFlash);
    if (auto* white = Obj_bai ? Obj_bai->Get<Graphic>() : nullptr) Tweens::Fade(*white, 0, kFlash);
    SetActive(Obj_hei, true);
    if (auto* dark = Obj_hei ? Obj_hei->Get<Graphic>() : nullptr) Tweens::Fade(*dark, 0, kFlash);
    co_await Seconds(kFlash);
    if (Obj_xiangpian) {
      Obj_xiangpian->SetActive(true);
      Tweens::LocalMoveY(*Obj_xiangpian, kPrintY, kPrintUp);
    }
    if (BtnImage) BtnImage->Require<Engine::Image>().SetEnabled(true);
  }

  Ref<Node> Obj_tv, Obj_guiying, Obj_yizi, Obj_ball, Obj_role, Obj_xiangpian, Obj_xiangji;
  Ref<Node> Obj_temp, Obj_hei, Obj_bai, Obj_tupian, Obj_zhaopian, Obj_heiping, Obj_mao;
  Ref<AButton> BtnBall, BtnImage, BtnMask;
  FrameCycle tv{kTvOpeningFrame};
};

REGISTER_COMPONENT(SceneOne1008);

}  // namespace Tolvan
