#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/save/DataSaveManager.h"

namespace Tolvan {

// Changes the balance, which never falls below 0 and never overflows. Saving and showing it are left to the caller.
inline void AddCoins(int64_t amount) {
  int& balance = Saved<PlayerSaveData>().coin;
  balance = static_cast<int>(std::clamp<int64_t>(balance + amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace Tolvan
