/*
 * Runs the life of a level: set-up, play, wrong moves, winning and completion. InitView finds the
 * marks and starts the play, and OnFrame drives OnUpdate until OnGameEnd. A win usually passes
 * from Win through ShowRightAndComplete to OnGameComplete, which publishes the result. Separate
 * flags guard ending, winning, the tick and completion, so these steps can be requested repeatedly
 * or from several places.
 */
#include "core/flow/BaseGameMode.h"

#include "bridge/analytics/GameTrackEvent.h"
#include "bridge/analytics/GameTrackEventConfig.h"
#include "core/save/DataSaveManager.h"
#include "core/timers/TimerManager.h"
#include "engine/input/Input.h"

namespace Tolvan {
namespace {

constexpr int kVibrationMilliseconds = 200;

}  // namespace

REGISTER_COMPONENT(BaseGameMode);

void BaseGameMode::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("needTimeCount", &BaseGameMode::needTimeCount);
}

void BaseGameMode::InitView(LevelData& levelData) {
  data = levelData;
  wrongItem = Require<WrongItem>("WrongItem");
  rightItem = Require<RightItem>("RightItem");
  wrongItem->GetNode().SetActive(false);
  rightItem->GetNode().SetActive(false);
  StartPlay();
  GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_open, &levelData);
  Subscribe(EventId_ShowAnswer, &BaseGameMode::OnShowAnswer);
  // Comes last, so that an override finds the data, marks and flags ready.
  OnGameStart();
}

void BaseGameMode::OnResetLevel() { StartPlay(); }

// islevelTouch is left alone, so the first touch is tracked once per instance and not once per
// play.
void BaseGameMode::StartPlay() { isGameEnd = isWon = tickShown = completed = false; }

void BaseGameMode::OnGameStart() {
  if (needTimeCount) Publish(EventId_StartGameTimeCount);
}

void BaseGameMode::OnFrame() {
  if (!islevelTouch && Service<Input>().PointerWentDown()) {
    islevelTouch = true;
    GameTrackEvent::TrackLevelEvent(GameTrackEventConfig::level_touch, data.Get());
  }
  if (!isGameEnd) OnUpdate();
}

void BaseGameMode::OnGameEnd() {
  if (std::exchange(isGameEnd, true)) return;
  Publish(EventId_ScreenBlock);
  if (Saved<PlayerSaveData>().openVibrate) Publish(EventId_Vibrate, kVibrationMilliseconds);
}

void BaseGameMode::OnGameComplete() {
  // Covers levels that complete without showing the tick; the result is ignored because the others
  // are won already.
  MarkWon();
  if (!std::exchange(completed, true)) Publish(EventId_LevelComplete, data);
}

void BaseGameMode::OnGameFail() { Publish(EventId_LevelFail); }

void BaseGameMode::DestroyView() {
  if (game3Dobj) game3Dobj->Destroy();
}

void BaseGameMode::OnDestroy() {
  // The setting belongs to the shared input service and would otherwise outlast the level.
  RestoreMultiTouch();
  AComponent::OnDestroy();
}

void BaseGameMode::ShowWrong(WrongOptions options) {
  if (isWon) return;
  if (options.block) Publish(EventId_ScreenBlock);
  const auto afterCross = [this, then = std::move(options.then)] {
    // Checked again because the level can be won while the cross is playing.
    if (isWon) return;  // The page would answer by lifting the winner's input block.
    Publish(EventId_PlayHpCostAnimation, wrongItem->GetNode());
    then();
  };
  wrongItem->OnShow({this, afterCross});
}

void BaseGameMode::ShowWrongAt(Vec2 world, WrongOptions options) {
  if (isWon) return;
  wrongItem->GetNode().SetPosition(world);
  ShowWrong(std::move(options));
}

// Multi-touch is restored on every call, but only the first in a play returns true.
bool BaseGameMode::MarkWon() {
  RestoreMultiTouch();
  return !std::exchange(isWon, true);
}

bool BaseGameMode::Win() {
  if (!MarkWon()) return false;
  OnGameEnd();
  return true;
}

void BaseGameMode::ShowRight(Callback<> then) {
  // The result is ignored, since Win may have come first; tickShown alone decides whether the tick
  // plays. This does not end the level, so OnUpdate goes on unless OnGameEnd has run.
  MarkWon();
  // A second request is dropped together with its `then`.
  if (std::exchange(tickShown, true)) return;
  wrongItem->GetNode().SetActive(false);
  rightItem->OnShow(std::move(then));
}

void BaseGameMode::ShowRightAndComplete(float extraDelay) {
  const Callback<> complete{this, &BaseGameMode::OnGameComplete};
  if (extraDelay <= 0) return ShowRight(complete);
  // With an extraDelay of 1.5 the tick plays out, 1.5 seconds pass, and then OnGameComplete runs.
  ShowRight({this, [this, extraDelay, complete] { TimerManager::instance().Register(extraDelay, Id(), complete); }});
}

void BaseGameMode::ShowRightAndCompleteAt(Vec2 world, float extraDelay) {
  // A tick already shown must not jump to another place.
  if (!tickShown) rightItem->GetNode().SetPosition(world);
  ShowRightAndComplete(extraDelay);
}

// The wait comes before the tick, unlike extraDelay, and the level is not yet won during it.
void BaseGameMode::CompleteAfter(float seconds) {
  CallLater([this] { ShowRightAndComplete(); }, seconds);
}

Node& BaseGameMode::Swap(std::string_view hide, std::string_view show) {
  Require(hide).SetActive(false);
  Node& shown = Require(show);
  shown.SetActive(true);
  return shown;
}

void BaseGameMode::UseSingleTouch() {
  singleTouch = true;
  Service<Input>().multiTouchEnabled = false;
}

void BaseGameMode::RestoreMultiTouch() {
  // The flag ensures that a level which never switched multi-touch off does not switch it on.
  if (std::exchange(singleTouch, false)) Service<Input>().multiTouchEnabled = true;
}

}  // namespace Tolvan
