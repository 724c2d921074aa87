#pragma once

#include <memory>

#include "core/save/BaseData.h"

// Stored saves rely on the members' names and order, odd spellings included.
namespace Tolvan {

struct PlayerSaveData final : KeyedData<PlayerSaveData> {
  static constexpr std::string_view kName = "PlayerSaveData";
  static constexpr int kStartCoins = 30;
  RecordFields Fields() override;

  int coin = kStartCoins;
  bool openMusic = true;
  bool openVibrate = true;
  int hp = 5;
  // 0 during the very first run, 1 once the record has come back from the store.
  int isFirstPlay = 0;
  // Whether the level order has been chosen, and which one (1 to 4).
  bool isChoseLevel = false;
  int levelIndex = 1;
  // Ads watched towards unlocking all levels.
  int levelAdCount = 0;
  bool isShowRate = false;
  // When all levels were last unlocked, by the local clock.
  std::string lastUnlockTime;
};

struct LevelSaveData final : KeyedData<LevelSaveData> {
  static constexpr std::string_view kName = "LevelSaveData";
  RecordFields Fields() override;

  // Pack id -> cfgIndex -> LevelState.
  OrderedMap<OrderedMap<int>> completeIds;
  // By level id.
  OrderedMap<int> levelHps;
  // The cfgIndex of each level that is open only until a later day.
  std::vector<std::string> tempUnlockIds;
  // cfgIndex + 1 of each level whose tip, or answer, was bought.
  std::vector<int> levelTips;
  std::vector<int> lelveAnswers;
  int boxCount = 0;
  int completeLevelCount = 0;
  int medalCount = 0;
};

struct DailySiginSaveData final : KeyedData<DailySiginSaveData> {
  static constexpr std::string_view kName = "DailySiginSaveData";
  RecordFields Fields() override;

  // The day to collect next: 1 to 7, and 8 once the week is full.
  int day = 1;
  // The date of the last roll-over or collection.
  std::optional<std::string> siginTime;
  // 1 once today's reward is collected.
  int siginState = 0;
};

namespace SaveDataFactory {

// A plain BaseData for a name that is none of the records'.
std::unique_ptr<BaseData> Create(std::string_view name);

}  // namespace SaveDataFactory
}  // namespace Tolvan
