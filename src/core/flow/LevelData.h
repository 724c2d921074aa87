#pragma once

#include "core/config/ConfigRows.h"

namespace Tolvan {

// Saves hold these numbers.
enum class LevelState { Locked = 0, UnPlay = 1, UnComplete = 2, Complete = 3 };

// One level at run time.
class LevelData : public Object {
 public:
  static constexpr int kFullHp = 5;

  explicit LevelData(int index) : Index(index) {}
  void Init(int id) { Id = id; }
  void ResetHp() { hp = kFullHp; }
  void SetHp(int h) { hp = h; }
  // Its row; null, and logged, if there is none.
  const Game_LevelCfg* Cfg() const { return cfg ? cfg : cfg = GetCfg(); }
  const Game_LevelCfg* GetCfg() const;

  // Its place in the level table, and in its pack.
  const int Index;
  int packIndex = 0;
  // Its row's id.
  int Id = 0;
  int hp = kFullHp;
  // UnPlay is open and unsolved; UnComplete is skipped or failed.
  LevelState levelState = LevelState::Locked;
  bool isFirstFinish = false;
  // False while a solved level is being replayed.
  bool isFirsPlay = true;
  // An interstitial has bought time for this level already.
  bool isPlayFullAdForTimeCount = false;

 private:
  mutable const Game_LevelCfg* cfg = nullptr;
};

}  // namespace Tolvan
