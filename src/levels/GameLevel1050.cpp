/*
 * Both clocks are wired alike, with a pendulum to swing, a hand to turn and a button on the clock
 * itself. Letting go of a pendulum sets it going, and the first clock started this way is kept in
 * running. From then on a tap on the other clock wins, whereas turning a hand is answered as
 * wrong.
 */
#include "levels/Level.h"
#include "mechanics/movers/MoveCompass.h"
#include "mechanics/movers/ResBubbleAnimation.h"
#include "mechanics/movers/SteadyMovers.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// Two cuckoo clocks stand still. Swing a pendulum and that clock runs, so the other is the broken one.
class GameLevel1050 final : public BaseGameMode {
  void InitEvent() override {
    for (auto path : {"biao1", "biao2"}) {
      Node& clock = Require(path);
      WirePendulum(clock);
      WireHand(clock);
      Require<AButton>(path).SetClickCallback(this, &GameLevel1050::ClickMass, clock);
    }
  }

  // The finger turns the node for as long as it holds it.
  LongPressButton& TurnWhileHeld(PointerTurner& turner) {
    // Both kinds of turner share this set-up. The button is returned so that the caller can add
    // its own release callback.
    auto& button = turner.GetNode().Add<LongPressButton>();
    button.my_longPressTime = 0;
    button.cb = {&turner, [&turner] { turner.isPress = true; }};
    return button;
  }

  void WirePendulum(Ref<Node> clock) {
    Node& pendulum = clock->Require("zhongbai");
    pendulum.Add<ResBubbleAnimation>();
    TurnWhileHeld(pendulum.Add<MoveCompass1>()).cb2 = {this, [this, clock] { SetGoing(*clock); }};
  }

  void WireHand(Ref<Node> clock) {
    Ref<MoveCompass> hand = clock->Require("pan/zhen").Add<MoveCompass>();
    TurnWhileHeld(*hand).cb2 = {this, [this, clock, hand] {
                                  // TurnWhileHeld only raises isPress, so the release has to lower
                                  // it, or the hand would go on turning away from the angle set
                                  // next.
                                  hand->isPress = false;
                                  hand->GetNode().angle = 0;
                                  ShowWrongAt(*clock);
                                }};
  }

  void SetGoing(Node& clock) {
    auto& push = clock.Require<MoveCompass1>("zhongbai");
    // A pendulum can be swung by hand once. Its turner and button go off before the animation
    // takes over in the direction of the last push.
    push.SetEnabled(false);
    push.Require<LongPressButton>().SetEnabled(false);
    push.Require<ResBubbleAnimation>().ExcuteAnimation(push.dir);
    // The second pendulum still swings when pushed, but its clock does not start, and the answer
    // stays as the first push fixed it.
    if (running) return;
    running = clock;
    clock.Require("pan/zhen").Add<AutoRocate>().isStart = true;
    clock.Get<SkeletonView>()->Play("run");
    Utils::PlayAudio("Level1050/cuckoo");
  }

  void ClickMass(Node& clock) {
    if (!running) return ShowWrongAt(clock);
    // Tapping the clock that runs is simply ignored, with no wrong mark.
    if (&clock == running.Get() || !Win()) return;
    clock.Get<SkeletonView>()->Play("break");
    Utils::PlayAudio("Level1050/boing");
    CompleteAfter(1);
  }

  // The clock whose pendulum swung first.
  Ref<Node> running;
};
REGISTER_COMPONENT(GameLevel1050);

}  // namespace Tolvan
