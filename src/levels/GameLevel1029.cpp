/*
 * Lets the player drop things on the boy and picks the outcome by the item's name. Shaking the
 * bottle or the phone leads to Fizz, which renames the bottle, and from then on that name steers
 * both the release and the drop. A release opens the drop window unless a kick is running or it is
 * the fizzing bottle's first. The foot then sets off the kick, the fizzing bottle the winning
 * shot.
 */
#include "levels/Level.h"
#include "mechanics/sensors/ShakeItem.h"
#include "mechanics/sensors/ShakePhone.h"

namespace Tolvan {

// The ball is stuck in the tree. Kicking the trunk only hurts; the cork of a well-shaken soda shoots it down.
class GameLevel1029 final : public BaseGameMode {
  // The values index roleList, so their order must match the paths in InitEvent: kKicking is 1,
  // which is "role3".
  enum Pose { kWaiting, kKicking, kAiming };
  static constexpr Vec2 kStandingPlace{-195, -65};

  void InitEvent() override {
    for (AButton* button : Require("Items").GetInChildren<AButton>()) {
      Node& item = button->GetNode();
      drop.Watch(item).onEndDragCB = {this, [this, item = Ref(item)] { OnDragEnd(item); }};
    }
    bottle = Require("Items/pingzi");
    shakeItem = bottle->Add<ShakeItem>();
    GetNode().Add<ShakePhone>().SetAction({this, &GameLevel1029::Fizz}, 0.5f);
    for (auto path : {"role1", "role3", "role4"}) roleList.emplace_back(Require(path));
    drop.Onto(roleList[kWaiting], [this](Node& item) {
      if (item.name == "foot") RunRoutine(PlayAnimationStateTwo());
      if (item.name == "teshupingzi") RunRoutine(PlayAnimationStatefour());
    });
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    // The third counted shake is the first to pass, and isFinish keeps later frames from calling
    // Fizz again.
    if (isFinish || shakeItem->GetShakeCount() <= 2) return;
    isFinish = true;
    Fizz();
  }

  void Fizz() {
    bottle->name = "teshupingzi";
    bottle->Require<SkeletonView>("teshu").Play("animation2", true);
    ShowOnlyChild(bottle, 1);
    if (isFirstExture) roleList[kWaiting]->Require<SkeletonView>().Play("wary", true);
  }

  void OnDragEnd(Node& item) {
    if (isPlay) return;
    // The fizzing bottle's first release is taken for the end of the shaking, and gives the boy his idea. He takes it
    // for a step forward: "Let me!", and the plan shows in his thought.
    if (item.name == "teshupingzi" && std::exchange(isFirstExture, false)) {
      auto& boy = roleList[kWaiting]->Require<SkeletonView>();
      boy.Play("eager");
      boy.Queue("beckon", true);
      Utils::PlayAudio("other/letmedo");
    } else
      drop.Open(item);
  }

  Node& switchRole(Pose pose) {
    for (const auto& role : roleList) role->SetActive(false);
    roleList[pose]->SetActive(true);
    return roleList[pose];
  }

  // The kick.
  Routine PlayAnimationStateTwo() {
    // Held for about 2.4 seconds (0.5 + 0.2 + 0.1 + 0.1 + 1 + 0.5), during which OnDragEnd opens
    // no drop window.
    isPlay = true;
    const Ref<Node> kicker = switchRole(kKicking), tree = Require("bg/TreeRoot/tree"), hit = Require("obj_hit");
    kicker->Require<SkeletonView>().Play("kick");
    co_await Seconds(0.5f);
    Tweens::LocalMove(kicker, {7, -65}, 0.2f);
    co_await Seconds(0.2f);
    Tweens::LocalMoveX(tree, 4, 0.1f);
    hit->SetActive(true);
    co_await Seconds(0.1f);
    hit->SetActive(false);
    co_await Seconds(0.1f);
    Tweens::LocalMoveX(tree, 1, 0.1f);
    co_await Seconds(1);
    switchRole(kWaiting);
    // The kicker is already hidden here; it goes back so that the next kick sets out from the same
    // place.
    Tweens::LocalMove(kicker, kStandingPlace, 0.2f);
    co_await Seconds(0.5f);
    isPlay = false;
    ShowWrongAt(Require("Items/foot"), {.block = false});
  }

  // The cork.
  Routine PlayAnimationStatefour() {
    MarkWon();
    const Ref<Node> shooter = switchRole(kAiming), cork = shooter->Require("saizi");
    bottle->SetActive(false);
    co_await Seconds(0.5f);
    const auto knockBallDown = [this, cork] {
      cork->SetActive(false);
      Tweens::LocalMoveY(Require("boll"), -187, 0.5f);
    };
    // The cork flies for 0.5 seconds and the ball then falls for 0.5, which leaves half a second
    // to spare before the level completes at 1.5.
    Tweens::LocalMove(cork, {193, 208}, 0.5f).OnComplete({this, knockBallDown});
    Utils::PlayAudio("other/bo");
    shooter->Require("qipao").SetActive(true);
    OnGameEnd();
    CompleteAfter(1.5f);
  }

  Ref<Node> bottle;
  Ref<ShakeItem> shakeItem;
  std::vector<Ref<Node>> roleList;
  DropWindow drop{this};
  bool isFinish = false;
  bool isFirstExture = true;
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1029);

}  // namespace Tolvan
