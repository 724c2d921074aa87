/*
 * Keeps the debt as one stored number; Take reads it and adds its negative, which leaves 0.
 */
#include "core/save/OwedCoins.h"

#include <algorithm>

#include "core/Prelude.h"
#include "engine/platform/Preferences.h"

namespace Tolvan::OwedCoins {
namespace {

constexpr char kKey[] = "OwedCoins";

// A stored -5 counts as 0, so adding 10 gives 10.
int Owed() { return std::max(Service<Preferences>().GetInt(kKey), 0); }

}  // namespace

void Add(int coins) { Service<Preferences>().SetInt(kKey, Owed() + coins); }

int Take() {
  const int owed = Owed();
  if (owed > 0) Add(-owed);
  return owed;
}

}  // namespace Tolvan::OwedCoins
