#pragma once

#include <vector>

namespace playtest {

enum class Shop { Room, Skills, Closet };

// The rows of that shop from which a sensible player would buy a level now, from the top. He shares
// his coins among all three shops, best bargain first, and saves up when that one is too dear.
std::vector<int> RowsWorthBuying(Shop shop);

// Whether the pending donations would pay for something more.
bool AreDonationsNeeded();

// Of all three shops together, with those of the present house only.
int LevelsOwned();

// Every item is at its last level.
bool IsHouseComplete();

} // namespace playtest
