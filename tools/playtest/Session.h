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

  void Step(int frames = 1);
  void Wait(float seconds);
  // False if it did not come true in time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);
  void WaitForInput();
  void Shot(const std::string& name);

  // Opens the level in the play page, locked or not, as the level grid would. A level that the table does not list is
  // put in the place of the first one that it does.
  void OpenLevel(int id);
  // The level table, in playing order.
  std::vector<int> LevelIds() const;
  // Null while no level is shown.
  Node* LevelRoot() const;
  BaseGameMode* Level() const;
  // Null unless that page is shown.
  static Node* Page(std::string_view name);

  // Counted as the game reports them.
  int crosses = 0;
  int completions = 0;
  std::vector<std::string> soundsHeard;

 private:
  void SwapInUnlistedLevel(int id);

  SessionOptions options_;
  World world_;
};

}  // namespace Tolvan::Playtest
