/*
 * Writes a whole number in decimal with commas between groups of three digits.
 */
#pragma once

#include <string>

#include "engine/base/BigInt.h"

namespace qb {

// 1234567 is "1,234,567".
inline std::string GroupedNumber(const BigInt& amount) {
  std::string digits = amount.get_str();
  // Keeps a comma from following the minus: "-123456" becomes "-123,456", not "-,123,456".
  const int sign = amount < 0 ? 1 : 0;
  for (int at = static_cast<int>(digits.size()) - 3; at > sign; at -= 3) digits.insert(at, ",");
  return digits;
}

}  // namespace qb
