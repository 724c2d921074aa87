#pragma once

// Coins that are paid for but not in the balance yet. They are stored, so that a run that ends in between loses none.
namespace Tolvan::OwedCoins {

// Negative once they have been credited.
void Add(int coins);
// What the last run still owed; the caller credits it.
int Take();

}  // namespace Tolvan::OwedCoins
