/*
 * Steers a claw sideways with two arrows and lowers it with a catch button, while OnFrame carries
 * out the height changes that MoveHook asks for. Contact with the kitten wins, and PlayAnimation
 * reads that result after the descent to choose which lift to run. Shaking the phone has to come
 * first, since it switches on the collider that detects the contact.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/press/LongPressButton.h"
#include "mechanics/sensors/ShakePhone.h"

namespace Tolvan {

// A kitten lies buried in the claw machine, and the claw brings up only teddies until the heap is shaken apart.
class GameLevel1034 final : public BaseGameMode {
  static constexpr float kRaised = 99, kLowered = 180;

  void InitEvent() override {
    zhuazi = Require("zhuazi");
    gouzi = zhuazi->Require("bg");
    claw = gouzi->Require("empty");
    WireArrow("leftBtn", -1);
    WireArrow("rightBtn", 1);
    Require<AButton>("catchBtn").SetClickCallback(this, &GameLevel1034::clickCatchBtn);
    claw->Require<BoxCollider>("collider").SetEnabled(false);
    claw->Require("collider").Add<TriggerComponent>().triggerEnterCb = {this, &GameLevel1034::TriggerEnter};
    GetNode().Add<ShakePhone>().SetAction({this, &GameLevel1034::RefreshPanel}, 0.5f);
  }

  void WireArrow(std::string_view path, float direction) {
    auto& arrow = Require(path).Add<LongPressButton1>();
    arrow.SetSingleCkickAction({this, [this, direction] { MoveCarriage(15 * direction); }});
    arrow.SetLongPressAction({this, [this, direction] { MoveCarriage(8 * direction); }});
    arrow.my_longPressTime = 0.5f;
  }

  void MoveCarriage(float step) {
    // From 140, a tap to the right asks for 155 and stops at 145.
    zhuazi->anchoredPosition.x = std::clamp(zhuazi->anchoredPosition.x + step, -151.f, 145.f);
  }

  void RefreshPanel() {
    Require("state1").SetActive(false);
    Require("bg/state2").SetActive(true);
    claw->Require<BoxCollider>("collider").SetEnabled(true);
  }

  void MoveHook(float height) {
    isGo = true;
    targetY = height;
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    if (!isGo) return;
    time.Tick();
    if (time.HasReached(1)) {
      time.Reset();
      isGo = false;
    }
    // The blend starts from the current height with the elapsed seconds as its weight, so the
    // share of the remaining gap covered grows: at height 140 and 0.5 seconds, a target of 180
    // gives 160.
    gouzi->SetSize({gouzi->Size().x, std::lerp(gouzi->Size().y, targetY, time.Seconds())});
  }

  void TurnClaws(float degrees) {
    Tweens::Rotate(claw->Require("leftzhua"), degrees, 0.2f);
    Tweens::Rotate(claw->Require("rightzhua"), -degrees, 0.2f);
  }

  void clickCatchBtn() {
    if (!std::exchange(isPlay, true)) RunRoutine(PlayAnimation());
  }

  Routine PlayAnimation() {
    MoveHook(kLowered);
    // Longer than the one second OnFrame allows a move, so the hook has stopped before the result
    // is read.
    co_await Seconds(1.1f);
    if (IsWon())
      RunRoutine(LiftKitten());
    else
      miss = RunRoutine(LiftTeddy());
  }

  Routine LiftKitten() {
    co_await Seconds(0.3f);
    MoveHook(kRaised);
    Require("bg/phone").SetParent(claw.Get());
  }

  Routine LiftTeddy() {
    TurnClaws(12);
    co_await Seconds(0.3f);
    MoveHook(kRaised);
    claw->Require("wawa").SetActive(true);
    co_await Seconds(1);
    TurnClaws(0);
    claw->Require("wawa").SetActive(false);
    isPlay = false;
    // TriggerEnter takes a set id to mean that a teddy is still being lifted, so it is cleared
    // once that is over.
    miss = RoutineId::None;
    ShowWrongAt(gouzi);
  }

  void TriggerEnter(Collider& other) {
    if (other.Name() != "phone" || !Win()) return;
    CompleteAfter(1);
    // A win during the descent has no miss to undo; PlayAnimation sees it and lifts the kitten
    // itself.
    if (miss == RoutineId::None) return;
    // Steered or shaken onto the kitten at the last moment: it is a catch after all.
    StopRoutine(miss);
    TurnClaws(0);
    claw->Require("wawa").SetActive(false);
    // LiftTeddy may have begun to raise the hook, so it is sent down again before the new lift.
    MoveHook(kLowered);
    RunRoutine(LiftKitten());
  }

  Ref<Node> zhuazi, gouzi, claw;
  RoutineId miss = RoutineId::None;
  // The hook's height is on its way to `targetY`, and has been for `time`.
  bool isGo = false;
  float targetY = 0;
  FrameClock time;
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1034);

}  // namespace Tolvan
