/*
 * Sends random gestures into the game and fails if an Error is thrown or logged. Every move, the
 * trips back included, goes through Do, which writes it to a file and then plays it, so the file
 * is a script of the whole run. On one level the storm ends with a restart and the level's
 * Walkthrough; in the whole game it must find its way to the home page from time to time and at
 * the end.
 */
#include "playtest/Storm.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/input/EventSystem.h"
#include "playtest/Walkthrough.h"

namespace Tolvan::Playtest {
namespace {

constexpr int kMostTapsToGetOut = 200;
constexpr int kMovesPerPicture = 25;
constexpr int kGesturesPerTripHome = 1000;

}  // namespace

Storm::Storm(const SessionOptions& options, int id)
    : id_(id),
      seed_(options.game.seed),
      movesPath_(ProgramFolder() / fmt::format("monkey-{}-{}.moves", id, seed_)),
      moves_(movesPath_),
      session_(options),
      script_(session_),
      monkey_(seed_ * 10'000 + id) {}

void Storm::Blow(int gestures) {
  try {
    Do("hurry");
    id_ == kWholeGame ? StormGame(gestures) : StormLevel(gestures);
    // Gives errors that come late a second to show before the run counts as passed.
    Do("wait 1");
  } catch (const Error& error) {
    throw Error("{} (after {} moves; replay with --seed {} --script {})", error.what(), movesMade_, seed_,
                movesPath_.string());
  }
  // Reached only when nothing failed; otherwise the file stays for the replay.
  std::filesystem::remove(movesPath_);
}

void Storm::Do(const std::string& move) {
  // std::endl flushes the line, so it is on disk before the move is played.
  moves_ << move << std::endl;
  script_.Play(move);
  if (++movesMade_ % kMovesPerPicture == 0) session_.Draw();
  // An error that the game merely logs fails the run as well.
  if (const auto logged = errors_.Take(); !logged.empty()) throw Error("{}", logged.front());
}

void Storm::StormLevel(int gestures) {
  const std::string open = fmt::format("open {}", id_);
  Do(open);
  Ref<Node> level = session_.LevelRoot();
  for (int made = 0; made < gestures; ++made) {
    // The Ref is null once the level has been left or replaced, and a popup would take the touches
    // meant for the level.
    if (!level || Session::Page("UIPopup")) {
      ReturnToLevel();
      level = session_.LevelRoot();
    }
    Do(monkey_.Gesture(level.Get()));
  }
  ReturnToLevel();
  Walkthrough(id_).PlayIn(session_);
}

// Lets whatever is under way end, a win and its popups too, and starts the level afresh.
void Storm::ReturnToLevel() {
  constexpr int kMostSeconds = 30;
  const auto isBusy = [this] {
    return Session::Page("UIPopup") || EventSystem::IsBlocked() || (session_.Level() && session_.Level()->IsWon());
  };
  // The first pass runs even if nothing is busy, so there is at least a second of rest before the
  // restart.
  for (int seconds = 0; seconds == 0 || isBusy(); ++seconds) {
    if (seconds == kMostSeconds) throw Error("the player is left on a solved level");
    ClosePopup();
    Do("wait 1");
  }
  const LevelData* shown = session_.Level() ? session_.Level()->CurLevelData() : nullptr;
  if (shown && shown->Id == id_)
    Do("tap BtnRestart then wait 0.5");
  else
    Do(fmt::format("open {}", id_));
}

bool Storm::ClosePopup() {
  int taps = 0;
  for (; const Node* popup = Session::Page("UIPopup"); ++taps) {
    if (taps == kMostTapsToGetOut) throw Error("a popup cannot be closed");
    // The taps are random, so several may be needed before one closes the popup.
    Do(monkey_.TapOnAButton(*popup) + " then wait 0.5");
  }
  return taps > 0;
}

void Storm::StormGame(int gestures) {
  for (int made = 1; made <= gestures; ++made) {
    if (monkey_.Chance(0.02f)) Do(monkey_.ChangeOfAds());
    Do(monkey_.Gesture(nullptr));
    // With 2500 gestures the trips home come after 1000, 2000 and 2500.
    if (made % kGesturesPerTripHome == 0 || made == gestures) ReturnHome();
  }
}

void Storm::ReturnHome() {
  const auto reach = [this](const char* path) {
    const Node* button = Target(path).Find(session_);
    return button && !EventSystem::IsBlocked() ? OpenPoint(*button) : std::nullopt;
  };
  for (int taps = 0; taps < kMostTapsToGetOut; ++taps) {
    Do("wait 1");
    if (ClosePopup()) continue;
    // The page alone is not enough: its play button must be open to a touch.
    if (Session::Page("UIHomePage") && reach("BtnPlay")) return;
    if (const auto back = reach("BtnReturn")) Do("tap " + PlaceOf(*back));
  }
  throw Error("the home page cannot be reached");
}

}  // namespace Tolvan::Playtest
