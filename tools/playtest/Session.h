#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/flow/BaseGameMode.h"

namespace Tolvan::Playtest {

inline const std::vector<std::string> kLanguages{"tw", "kr", "jp", "en"};

struct SessionOptions {
  GameSettings game;
  // The system's; one of kLanguages.
  std::string language = "en";
  // Without a folder no screenshot is written.
  std::filesystem::path shotFolder;
  std::string shotPrefix;
  // Runs in the new world before the game starts.
  std::function<void()> prepare;
  // Stands in for World::Step, to measure or draw each frame.
  std::function<void()> step;
};

// One run of the real game, stepped as fast as it goes. Whatever goes wrong is thrown as an Error.
class Session : public Object {
 public:
  // Starts the game and waits for a home page that takes a tap.
  explicit Session(SessionOptions options = {});
  ~Session() override;

  // Input that stays blocked for ten seconds is a failure.
  void Step(int frames = 1);
  void Wait(float seconds);
  // False if it did not come true in time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
  void WaitForInput();
  // Frames are not drawn unless asked for.
  static void Draw();
  void Shot(const std::string& name);

  // Opens the level in the play page, locked or not, as the level grid would. A level that the table does not list is
  // put in the place of the first one that it does.
  void OpenLevel(int id);
  // The level table, in playing order.
  std::vector<int> LevelIds() const;
  // Null while no level is shown.
  static Node* LevelRoot();
  static BaseGameMode* Level();
  // The home page is shown and takes a tap.
  static bool IsAtHome();
  // Null unless that page is shown.
  static Node* Page(std::string_view name);

  // Counted as the game reports them.
  int crosses = 0;
  int completions = 0;
  std::vector<std::string> soundsHeard;

 private:
  void SwapInUnlistedLevel(int id);
  void CountCompletion();

  SessionOptions options_;
  World world_;
  int framesBlocked_ = 0;
  Ref<BaseGameMode> completedLevel_;
};

}  // namespace Tolvan::Playtest
