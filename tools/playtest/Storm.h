#pragma once

#include <filesystem>
#include <fstream>

#include "playtest/Monkey.h"
#include "playtest/Script.h"

namespace Tolvan::Playtest {

// Lets the monkey loose on one level, or on the whole game, and then proves that it can still be played.
class Storm {
 public:
  static constexpr int kWholeGame = 0;

  Storm(const SessionOptions& options, int id);
  // A failure's Error ends with the command that replays it.
  void Blow(int gestures);

 private:
  void StormLevel(int gestures);
  void StormGame(int gestures);
  // Written down first, so that even a crash leaves the moves behind.
  void Do(const std::string& move);
  bool ClosePopup();
  void ReturnToLevel();
  void ReturnHome();

  int id_;
  uint64_t seed_;
  std::filesystem::path movesPath_;
  std::ofstream moves_;
  Log::ErrorCapture errors_;
  Session session_;
  Script script_;
  Monkey monkey_;
  int movesMade_ = 0;
};

}  // namespace Tolvan::Playtest
