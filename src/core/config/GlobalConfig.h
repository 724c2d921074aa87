#pragma once

#include <string>

#include "core/Prelude.h"

// The game's fixed names.
namespace Tolvan::GlobalConfig {

inline const std::string AdrUrl = "Assets/Adr/";
inline const std::string LevelUrl = "Assets/Art/UI/AllLevel/";
inline const std::string DrawLineUrl = "Assets/Adr/Template/UI/DrawLine/";
inline const std::string FontUrl_TW = "Font/SOURCEHANSANSCN-HEAVY SDF-TW";
inline const std::string FontUrl_JP = "Font/SOURCEHANSANSCN-HEAVY SDF-JP";
inline const std::string FontUrl_EN = "Font/SOURCEHANSANSCN-HEAVY SDF-EN";
inline const std::string FontUrl_KR = "Font/SOURCEHANSANSCN-HEAVY SDF-KR";
inline const std::string AudioUrl = "Audio/";
inline const std::string PurchaseID_Coin1000 = "coin_1000";
inline const std::string PurchaseID_Coin5000 = "coin_5000";
inline const std::string PurchaseID_Coin10000 = "coin_10000";

// Literal texts pass through here on their way to the screen, unchanged.
inline std::string GetText(std::string str, bool /*needTranslation*/ = false) { return str; }
// Hands over the entry of the string table "Table1"; a missing one is logged.
void GetLocalizedText(const std::string& str, const Callback<const std::string&>& callback);

// Between shop rows and store products. Both answer with the largest pack for what they do not know.
std::string GetPurchaseID(int id);
int GetShopID(std::string_view id);

}  // namespace Tolvan::GlobalConfig
