#pragma once

#include "engine/base/BigInt.h"

namespace qb {

class Node;

// What an advertisement multiplies the offline income by.
inline constexpr int kWatchedIncomeMultiple = 2;

// Credits the money, flies it from the button to the HUD, and starts every shop's offline income
// afresh.
void PayOfflineIncome(const BigInt& amount, const Node& button);

}  // namespace qb
