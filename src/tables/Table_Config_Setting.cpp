/*
 * Keeps the settings record in the table object itself, so that a repeated load can fall back on
 * earlier values.
 */
#include "tables/Table_Config_Setting.h"

namespace qb {
namespace {

template <class Value>
void KeepUnlessGiven(Value& field, const Value& earlier) {
  if (field.empty()) field = earlier;
}

}  // namespace

bool Table_Config_Setting::Add(const Row& row) {
  // A copy, not a reference, because the assignment below overwrites these same fields.
  const Row earlier = static_cast<const Row&>(*this);
  Row& values = *this;
  values = row;
  KeepUnlessGiven(values.RemoveAdPurchaseKey, earlier.RemoveAdPurchaseKey);
  KeepUnlessGiven(values.StartMoneyStackRate, earlier.StartMoneyStackRate);
  KeepUnlessGiven(values.PlayerMoney, earlier.PlayerMoney);
  return true;
}

}  // namespace qb
