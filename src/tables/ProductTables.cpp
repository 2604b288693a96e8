/*
 * Answers price and reward questions by product level. Price lookups pass through LevelRow, which
 * checks the level against GetMaxLevel; the reward searches scan the jump levels and share
 * HasReward.
 */
#include "tables/ProductTables.h"

#include <algorithm>
#include <optional>

#include "tables/TableManager.h"

namespace qb {

int Table_ProductPrice::GetMaxLevel(int index) const {
  const OrderedMap<int, Row>* levels = Find(index);
  return levels ? static_cast<int>(levels->size()) : -1;
}

BigInt Table_ProductPrice::GetProductProfit(int priceIndex, int level) const {
  return LevelRow(priceIndex, level).Profit;
}

BigInt Table_ProductPrice::GetProductPrice(int priceIndex, int level) const {
  return LevelRow(priceIndex, level).Price;
}

const Table_ProductPrice_Data& Table_ProductPrice::LevelRow(int priceIndex, int level) const {
  // Counting rows stands in for the highest level, so levels must run from 0 without gaps: with 10
  // rows, 9 is the last one looked up. An index without rows has a maximum of -1, so level 0 gets
  // the zero row.
  return level < GetMaxLevel(priceIndex) ? Find(priceIndex, level) : ZeroRow();
}

float Table_ProductJump::GetJumpValue(int level) const {
  const std::vector<Row>& rows = RowsOf(level);
  return rows.empty() ? 1 : rows.front().Jump;
}

std::pair<int, int> Table_ProductJump::GetRewardData(int level) const {
  const std::vector<Row>& rows = RowsOf(level);
  if (rows.empty()) return {-1, -1};
  return {rows.front().RewardType, rows.front().RewardValue};
}

int Table_ProductJump::GetPreviousRewardLevel(int startLevel) const {
  int highest = 1;
  for (const auto& [level, rows] : Groups()) {
    if (level <= startLevel && HasReward(level)) highest = std::max(highest, level);
  }
  return highest;
}

// Only levels that have a row can have a reward, so a start far below them costs nothing.
int Table_ProductJump::GetNextRewardLevel(int productPriceIndex, int startLevel) const {
  // The top itself is included. For an unknown price index it is -1, which rules out every level
  // from 0 up.
  const int top = TableManager::ProductPrice().GetMaxLevel(productPriceIndex);
  std::optional<int> lowest;
  for (const auto& [level, rows] : Groups()) {
    if (level < startLevel || level > top || !HasReward(level)) continue;
    // Keeping the minimum makes the result independent of the order of the groups.
    if (!lowest || level < *lowest) lowest = level;
  }
  return lowest.value_or(-1);
}

bool Table_ProductJump::HasReward(int level) const {
  const auto [type, value] = GetRewardData(level);
  // Both parts must be positive, so the (-1, -1) of a missing row is no reward either.
  return type >= 1 && value >= 1;
}

}  // namespace qb
