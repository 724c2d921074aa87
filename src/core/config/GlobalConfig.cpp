/*
 * Looks up localized texts, and maps shop row ids to store product ids and back.
 */
#include "core/config/GlobalConfig.h"

#include "engine/assets/Localization.h"

namespace Tolvan {

// The callback runs before this returns, and not at all if the table or the entry is missing.
void GlobalConfig::GetLocalizedText(const std::string& str, const Callback<const std::string&>& callback) {
  const StringTable* table = Service<Localization>().Table("Table1");
  if (const std::string* text = table ? table->Find(str) : nullptr)
    callback(*text);
  else
    Log::Error("Table1 has no text \"{}\"", str);
}

std::string GlobalConfig::GetPurchaseID(int id) {
  if (id == 3) return PurchaseID_Coin5000;
  return id == 4 ? PurchaseID_Coin1000 : PurchaseID_Coin10000;
}

// An unknown row does not survive the round trip: 7 gives "coin_10000", which gives 2.
int GlobalConfig::GetShopID(std::string_view id) {
  if (id == PurchaseID_Coin5000) return 3;
  return id == PurchaseID_Coin1000 ? 4 : 2;
}

}  // namespace Tolvan
