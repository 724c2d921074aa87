#include "engine/physics/Collider.h"
#include "levels/Level.h"

namespace Tolvan {

// The puppy wants a stick to fetch, and the only stick is a selfie stick with the phone still on it. Take the phone
// off and put it down first; thrown with it, or thrown by itself, the phone would not come back whole.
class GameLevel1085 final : public BaseGameMode {
  void InitEvent() override {
    UseSingleTouch();
    Obj_bg = Require("mask/Obj_bg");
    ItemRoot = Require("Items");
    SkeletonRole = Require<SkeletonView>("mask/SkeletonRole");
    SkeletonRole->Play("animation", true);
    Obj_zipaigan = Require("Items/Obj_zipaigan");
    Obj_shexiang = Require("Items/Obj_zipaigan/Obj_shexiang");

    auto& camera = Obj_shexiang->Add<DragItemToPosition>();
    camera.pointerDownCB = {this, [this] {
                              drop.Close();
                              Obj_shexiang->Require<Collider>().SetEnabled(true);
                            }};
    camera.onEndDragCB = {this, &GameLevel1085::PutCameraDown};
    for (Node* item : ItemRoot->Children())
      if (item->Get<AButton>()) drop.Watch(*item);
    drop.Onto(*Obj_bg, [this](Node& item) { TriggerStay(item); });
  }

  // Wherever it is let go, the phone no longer rides on the stick.
  void PutCameraDown() {
    drop.Open(*Obj_shexiang);
    Obj_zipaigan->name = "ganzi";
    Obj_shexiang->SetParent(&Require("Obj_empt"));
  }

  void TriggerStay(Node& item) {
    static const std::set<std::string_view> known = {"Obj_zipaigan", "chelun", "ganzi", "Obj_shexiang"};
    if (isPlay || !known.contains(item.name)) return;
    isPlay = true;
    item.SetActive(false);
    if (item.name == "Obj_shexiang") return BackToHand(item);
    SkeletonRole->SetToSetupPose();
    SkeletonRole->ClearTrack();
    if (item.name == "ganzi") {
      SkeletonRole->Play("animation5", true);
      Utils::PlayAudio("Level1085/bark");
      if (Win()) CallLater(&GameLevel1085::Success, 1);
      return;
    }
    SkeletonRole->Play(item.name == "chelun" ? "animation4" : "animation2", true);
    Utils::PlayAudio("Level1085/whine");
    RunRoutine(ShowError(item));
  }

  // Thrown on its own: the phone is not for fetching.
  void BackToHand(Node& camera) {
    camera.SetActive(true);
    camera.Require<DragItemToPosition>().ResetPosition();
    ShowWrongAt(Require("pos"), {.block = false, .then = {this, [this] { isPlay = false; }}});
  }

  // The puppy dashes off after what was thrown, and comes back without it.
  Routine ShowError(Ref<Node> item) {
    co_await Seconds(1);
    Node& role = SkeletonRole->GetNode();
    Tweens::LocalMoveY(role, -500, 0.5f);
    co_await Seconds(0.5f);
    role.SetLocalPosition({-21.7f, -160.7f});
    isPlay = false;
    if (item) item->SetActive(true);
    SkeletonRole->SetToSetupPose();
    SkeletonRole->ClearTrack();
    SkeletonRole->Play("animation", true);
    ShowWrongAt(Require("pos"), {.block = false});
  }

  void Success() { ShowRightAndCompleteAt(Require("pos")); }

  Ref<Node> Obj_bg, ItemRoot, Obj_zipaigan, Obj_shexiang;
  Ref<SkeletonView> SkeletonRole;
  bool isPlay = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1085);

}  // namespace Tolvan
