#pragma once

#include <string>

#include "core/save/RecordJson.h"

// The rows of the configuration tables. A row type's kName names its table.
namespace Tolvan {

struct IConfig {
  int id = 0;
};

inline namespace GameConfig {

// Its texts are numeric text ids, or plain text.
struct Game_LevelCfg : IConfig {
  static constexpr std::string_view kName = "Game_LevelCfg";
  RecordFields Fields();

  int packId = 0;
  // The level's place among all levels, from 0; progress is stored under it.
  int cfgIndex = 0;
  // What stands between "Levels/Level" and ".template" in the level's address.
  std::string templatePath;
  std::string failDes;
  int tipsType = 0;
  std::string imagePath;
  std::string title;
  // The question.
  std::string des;
  std::string completeDes;
  std::string tipsInfo;
  std::string answerInfo;
};

// The other level orders.
struct Game_Level2Cfg : Game_LevelCfg {
  static constexpr std::string_view kName = "Game_Level2Cfg";
};
struct Game_Level3Cfg : Game_LevelCfg {
  static constexpr std::string_view kName = "Game_Level3Cfg";
};
struct Game_Level4Cfg : Game_LevelCfg {
  static constexpr std::string_view kName = "Game_Level4Cfg";
};

struct Game_PackCfg : IConfig {
  static constexpr std::string_view kName = "Game_PackCfg";
  RecordFields Fields();

  std::string packName;
  std::string imagePath;
  // How many completed levels open the pack.
  int unlockCount = 0;
  int levelCount = 0;
};

struct Game_ShopCfg : IConfig {
  static constexpr std::string_view kName = "Game_ShopCfg";
  RecordFields Fields();

  std::string title;
  std::string des;
  int reward = 0;
  // In hundredths.
  int price = 0;
};

// Its id is the day, 1 to 7.
struct Game_DailySiginCfg : IConfig {
  static constexpr std::string_view kName = "Game_DailySiginCfg";
  RecordFields Fields();

  int rewardCount = 0;
};

struct Localization_TextCfg : IConfig {
  static constexpr std::string_view kName = "Localization_TextCfg";
  RecordFields Fields();

  std::string text;
};
struct Localization_Text_EnCfg : Localization_TextCfg {
  static constexpr std::string_view kName = "Localization_Text_EnCfg";
};
struct Localization_Text_JpCfg : Localization_TextCfg {
  static constexpr std::string_view kName = "Localization_Text_JpCfg";
};
struct Localization_Text_KrCfg : Localization_TextCfg {
  static constexpr std::string_view kName = "Localization_Text_KrCfg";
};
struct Localization_Text_TwCfg : Localization_TextCfg {
  static constexpr std::string_view kName = "Localization_Text_TwCfg";
};
struct Localization_Text_ZhCfg : Localization_TextCfg {
  static constexpr std::string_view kName = "Localization_Text_ZhCfg";
};

}  // namespace GameConfig
}  // namespace Tolvan
