#include "levels/Level.h"

namespace Tolvan {

// He goes on stage looking like the star on his poster: the mop is the hair and the tennis racket the guitar, put on
// in either order. Anything else dropped on him is wrong.
class GameLevel1065 final : public BaseGameMode {
  void InitEvent() override {
    door = Require("bg/Obj_door");
    skeletonRole = Require<SkeletonView>("SkeleonRole");
    skeletonRole->Play("animation", true);
    itemRoot = Require("Items");
    for (Node* item : itemRoot->Children()) drop.Watch(*item);
    drop.Onto(skeletonRole->GetNode(), [this](Node& item) { TriggerStay(item); });
  }

  void TriggerStay(Node& item) {
    if (item.name == "tuoba") {
      isCloth = true;
      PutOn(item, isHair, "animation3");
    } else if (item.name == "qunzi") {
      isHair = true;
      PutOn(item, isCloth, "animation2");
    } else {
      ShowWrongAt(item);
    }
  }

  // With the other one on already, he is ready.
  void PutOn(Node& item, bool otherIsOn, std::string_view pose) {
    item.SetActive(false);
    Utils::PlayAudio(otherIsOn ? "Level1065/strum" : "Level1065/swish");
    if (!otherIsOn) {
      skeletonRole->Play(pose, true);
      return;
    }
    if (Win()) RunRoutine(PlayDoorAni());
  }

  Routine PlayDoorAni() {
    Node& role = skeletonRole->GetNode();
    skeletonRole->Play("animation4", true);
    door->SetActive(true);
    co_await Seconds(0.2f);
    Tweens::LocalMove(role, {-61, -65}, 0.5f);
    Tweens::Scale(role, 0.6f, 0.5f);
    co_await Seconds(0.7f);
    door->SetActive(false);
    role.SetActive(false);
    Require("bg/Notes").SetActive(true);
    Utils::PlayAudio("Level1065/applause");
    CallLater([this] { ShowRightAndCompleteAt(Require("pos")); }, 1);
  }

  Ref<Node> itemRoot;
  Ref<Node> door;
  Ref<SkeletonView> skeletonRole;
  bool isCloth = false;
  bool isHair = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1065);

}  // namespace Tolvan
