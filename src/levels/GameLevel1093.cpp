#include "levels/Level.h"

namespace Tolvan {

// The bird has a card for the tortoise, who stays in his shell. A shell is a house: knock on it three times, a second
// apart. Anything offered before the first knock is acted out by both and is wrong.
class GameLevel1093 final : public BaseGameMode {
  void InitEvent() override {
    skeletonGui = Require<SkeletonView>("SkeletonGui");
    skeletonNiao = Require<SkeletonView>("SkeletonNiao");
    skeletonGui->Play("animation", true);
    skeletonNiao->Play("animation", true);
    ItemRoot = Require("Items");
    BtnGui = skeletonGui->GetNode().Require<AButton>();
    BtnGui->SetClickCallback(this, &GameLevel1093::OnClickGui);
    for (Node* item : ItemRoot->Children())
      if (item->Get<AButton>()) drop.Watch(*item);
    drop.Onto(skeletonGui->GetNode(), [this](Node& item) { TriggerStay(item); });
    // A bell rings when touched, but no one comes to a bell: he only answers a knock.
    Require<AButton>("Items/Bell").SetClickCallback(this, [] { Utils::PlayAudio("Level1093/dingdong"); });
  }

  void OnClickGui() {
    if (index > 3 || isPlay) return;
    isPlay = true;
    CallLater(&GameLevel1093::CanClick, 1);
    ++index;
    MarkKnock(index);
    Reset(*skeletonGui);
    Utils::PlayAudio("Level1093/knock");
    if (index == 1) {
      skeletonGui->Queue("animation4");
      Utils::PlayAudio("Level1093/peek");
    } else if (index == 2) {
      skeletonGui->Queue("animation5");
      Utils::PlayAudio("Level1093/peek");
    } else if (index == 3) {
      Reset(*skeletonNiao);
      skeletonGui->Queue("animation6");
      skeletonNiao->Queue("animation7", false, 0.8f);
      if (!Win()) return;
      CallLater([] { Utils::PlayAudio("Level1093/tweet"); }, 0.8f);
      CallLater([] { Utils::PlayAudio("Level1093/party"); }, 1.4f);
      CompleteAfter(2);
    }
  }

  void CanClick() { isPlay = false; }

  // So that a knock that came too soon after the last is seen not to count.
  void MarkKnock(int knock) {
    Node& mark = Require("Knocks/Knock" + std::to_string(knock));
    mark.opacity = 1;
    mark.scale = {0, 0};
    Tweens::Scale(mark, 1, 0.25f).Ease(Ease::OutBack);
  }

  // Only before the first knock; later the item just slides back.
  void TriggerStay(Node& item) {
    if (index > 0 || isPlay) return;
    isPlay = true;
    item.SetActive(false);
    Reset(*skeletonNiao);
    Reset(*skeletonGui);
    if (item.name == "maozi") {
      skeletonNiao->Play("animation2");
      skeletonNiao->Queue("animation", true, 5);
      skeletonGui->Queue("animation3", false, 0.1f);
      skeletonGui->Queue("animation", true, 2);
    } else if (item.name == "yanjing") {
      skeletonNiao->Play("animation3");
      skeletonNiao->Queue("animation", true, 4.9f);
      skeletonGui->Queue("animation2", false, 0.1f);
      skeletonGui->Queue("animation", true, 2);
    } else if (item.name == "Bell") {
      Utils::PlayAudio("Level1093/dingdong");
      skeletonNiao->Play("animation2");
      skeletonNiao->Queue("animation", true, 2);
    }
    Utils::PlayAudio("Level1093/huff");
    RunRoutine(ShowError(item));
  }

  Routine ShowError(Ref<Node> item) {
    co_await Seconds(2);
    isPlay = false;
    if (item) item->SetActive(true);
    ShowWrong();
  }

  static void Reset(SkeletonView& skeleton) {
    skeleton.SetToSetupPose();
    skeleton.ClearTrack();
  }

  Ref<Node> ItemRoot;
  Ref<SkeletonView> skeletonGui, skeletonNiao;
  Ref<AButton> BtnGui;
  int index = 0;
  bool isPlay = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1093);

}  // namespace Tolvan
