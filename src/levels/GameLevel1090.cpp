#include <algorithm>

#include "levels/Level.h"

namespace Tolvan {

// A cat at the sushi belt: five fish dishes fill it up. The cucumbers give it a fright and cost one dish.
class GameLevel1090 final : public BaseGameMode {
  static constexpr float kBeltStep = 4, kBeltEnd = -200, kBeltStart = 2275;

  void InitEvent() override {
    pos = Require("pos");
    skeletonMao = Require<SkeletonView>("bg/SkeletonMao");
    TxtCount = Require<Label>("bg/count");
    TxtCount->SetText("0/5");
    skeletonMao->Play("animation", true);
    ItemRoot = Require("mask/Items");
    items = WireButtons(*ItemRoot, {this, [this](Node& food) { ClickFood(food); }});
  }

  // The belt runs on at a fixed step a frame, after the end too; a plate that leaves on the left comes round again
  // full.
  void OnFrame() override {
    BaseGameMode::OnFrame();
    for (Node* slot : ItemRoot->Children()) {
      float x = slot->anchoredPosition.x - kBeltStep;
      if (x <= kBeltEnd) {
        if (Node* picture = Picture(*slot)) picture->SetActive(true);
        x = kBeltStart;
      }
      slot->anchoredPosition.x = x;
    }
  }

  static Node* Picture(const Node& slot) {
    if (slot.ChildCount() == 0 || slot.Child(0).ChildCount() == 0) return nullptr;
    return &slot.Child(0).Child(0);
  }

  static bool IsCucumber(const Node& food) {
    return food.name == "shi" || food.name == "qiaokeli" || food.name == "pijiu";
  }

  void ClickFood(Node& food) {
    if (isPaly || food.ChildCount() == 0) return;
    isPaly = true;
    const bool bad = IsCucumber(food);
    skeletonMao->SetToSetupPose();
    skeletonMao->ClearTrack();
    Node& picture = food.Child(0);
    Tweens::Move(picture, pos->Position(), 0.5f);
    Tweens::Scale(picture, 0.4f, 0.5f).OnComplete({this, [this, picture = Ref(picture), bad] { Eat(*picture, bad); }});
    if (bad) {
      count = std::max(0, count - 1);
      return ShowError(food);
    }
    if (++count > 4 && Win()) CallLater(&GameLevel1090::Success, 1);
  }

  // The dish is gone from its plate; the picture waits there, hidden, for the plate's next round.
  void Eat(Node& picture, bool bad) {
    picture.SetActive(false);
    picture.SetLocalPosition({-3, 0});
    picture.scale = {1, 1};
    skeletonMao->Play(bad ? "animation3" : "animation2").OnComplete({this, &GameLevel1090::SetFinish});
    Utils::PlayAudio(bad ? "Level1090/yowl" : "Level1090/chomp");
  }

  void SetFinish() {
    skeletonMao->SetToSetupPose();
    skeletonMao->ClearTrack();
    skeletonMao->Play("animation");
    TxtCount->SetText(fmt::format("{0}/5", count));
    isPaly = false;
  }

  void ShowError(Node& food) { ShowWrongAt(Below(food), {.block = false}); }
  void Success() {
    Utils::PlayAudio("Level1090/purr");
    ShowRightAndComplete();
  }

  Ref<Node> ItemRoot, pos;
  std::vector<Ref<AButton>> items;
  Ref<SkeletonView> skeletonMao;
  Ref<Label> TxtCount;
  int count = 0;
  bool isPaly = false;
};
REGISTER_COMPONENT(GameLevel1090);

}  // namespace Tolvan
