/*
 * Ties the JSON names of each table's columns to the members that receive them. The pointers lead
 * into the row itself, so a list is valid only until that row moves or dies.
 */
#include "core/config/ConfigRows.h"

namespace Tolvan {

// Game_Level2Cfg to Game_Level4Cfg inherit this list, so a change here affects all four level
// tables.
RecordFields Game_LevelCfg::Fields() {
  return {
      {"id", &id},           {"packId", &packId},           {"cfgIndex", &cfgIndex},   {"templatePath", &templatePath},
      {"failDes", &failDes}, {"tipsType", &tipsType},       {"imagePath", &imagePath}, {"title", &title},
      {"des", &des},         {"completeDes", &completeDes}, {"tipsInfo", &tipsInfo},   {"answerInfo", &answerInfo}};
}

RecordFields Game_PackCfg::Fields() {
  return {{"id", &id},
          {"packName", &packName},
          {"imagePath", &imagePath},
          {"unlockCount", &unlockCount},
          {"levelCount", &levelCount}};
}

RecordFields Game_ShopCfg::Fields() {
  return {{"id", &id}, {"title", &title}, {"des", &des}, {"reward", &reward}, {"price", &price}};
}

RecordFields Game_DailySiginCfg::Fields() { return {{"id", &id}, {"rewardCount", &rewardCount}}; }

RecordFields Localization_TextCfg::Fields() { return {{"id", &id}, {"text", &text}}; }

}  // namespace Tolvan
