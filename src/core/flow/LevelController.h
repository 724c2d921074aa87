#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/flow/IController.h"
#include "core/flow/LevelData.h"
#include "core/flow/PackData.h"

namespace Tolvan {

// The packs and levels with their states, and the rules by which the player's progress changes. A rule that needs a
// current level, a current pack or a row and finds none logs that and does nothing.
class LevelController final : public IController {
 public:
  void Init() override;
  ControllerType GetControllerType() const override { return ControllerType::Level; }

  // --- Questions.

  // In table order.
  std::vector<LevelData*> GetLevelList(const PackData& pack) const;
  bool IsPackUnlock(const PackData& pack) const;
  // How many of its levels are solved.
  int GetUnlockCount(const PackData& pack) const;
  bool IsPackComplete(const PackData& pack) const;
  // False for a replay, which leaves `nextPackLocked` as it is.
  bool CanGoNextLevel(bool& nextPackLocked) const;
  bool CanShowRate() const;

  // --- Progress. All but the first two, and the last, are reached through the bus.

  void OnCompleteLevel(LevelData& level);
  void OnLevelFail();
  void OnSetPackData(PackData* pack) { CurrentPackData = pack; }
  void OnSetLevelData(LevelData* level) { CurrentLevelData = level; }
  void OnLevelHpChange(int delta);
  void OnSkipLevel(LevelData& level);
  void StartNextLevel();
  void LoadLevelById(int id);
  void UnlockOneLevel(LevelData& level);
  // Until the first launch on a later day.
  void UnlockAllLevel();
  void OnCheckTips();
  void OnCheckAnswer();
  void OnBoxChange(int change);
  void OnMedalChange(int change);
  // Copies the level order 2, 3 or 4 over the level table, for the rest of the run.
  static void ResetLevelCfg(int index);

  // In table order.
  std::vector<std::unique_ptr<PackData>> packList;
  Ref<PackData> CurrentPackData;
  Ref<LevelData> CurrentLevelData;
  // Completions and failures in this run.
  int CurrentPlayLevelCount = 0;

 private:
  void BuildPack(const Game_PackCfg& row);
  void RestoreStates(PackData& pack);
  void SubscribeRules();
  void UnlockNextLevel();
  void ChecklockTime();
  void LockLevel(const PackData& pack, LevelData& level);
  void NotePurchase(std::vector<int>& bought) const;

  // Logs what is missing.
  bool HasCurrentLevel() const;
  // Null past the end.
  LevelData* LevelAt(const PackData& pack, int position) const;
  LevelData* FollowingInPack() const;
  PackData* NextPack() const;

  std::map<const PackData*, std::vector<std::unique_ptr<LevelData>>> packDic;
};

}  // namespace Tolvan
