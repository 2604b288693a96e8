#pragma once

#include <utility>

#include "tables/Table.h"

namespace qb {

// A product; the Index is its kind.
struct Table_Product_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Stage);
  QB_COLUMN(int, Name);
  QB_COLUMN(int, Icon);  // the number of its sprite
  QB_COLUMN(int, MaterialId1);
  QB_COLUMN(int, MaterialId2);
  QB_COLUMN(int, MakeMachine);
  QB_COLUMN(int, MakeTime);
  QB_COLUMN(int, FailureCount);
  QB_COLUMN(int, MakeNpc);
  QB_COLUMN(int, DisplayNpc);
  QB_COLUMN(int, PriceIndex);  // its rows in the price table
  QB_COLUMN(int, UpgradeLevel);
  QB_COLUMN(int, MaxLevel);  // the jump row whose Lv is its number of levels
};

using Table_Product = Table<Table_Product_Data>;

// One level of a price index; levels count from 0.
struct Table_ProductPrice_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Level);
  QB_COLUMN(BigInt, Profit);  // what one item sells for
  QB_COLUMN(BigInt, Price);
};

// Prices by index and level. A level that has no row is worth 0.
class Table_ProductPrice
    : public TwoLevelTable<Table_ProductPrice_Data, &Table_ProductPrice_Data::Level> {
 public:
  using TwoLevelTable::TwoLevelTable;

  // The number of levels; -1 when the index has none.
  int GetMaxLevel(int index) const;
  BigInt GetProductProfit(int priceIndex, int level) const;
  BigInt GetProductPrice(int priceIndex, int level) const;

 private:
  const Row& LevelRow(int priceIndex, int level) const;
};

// What reaching a product level brings.
struct Table_ProductJump_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Lv);
  QB_COLUMN(float, Jump);
  QB_COLUMN(int, RewardType);
  QB_COLUMN(int, RewardValue);
};

// Product levels by Lv; of two rows for one level the first counts.
class Table_ProductJump : public GroupedTable<Table_ProductJump_Data, &Table_ProductJump_Data::Lv> {
 public:
  using GroupedTable::GroupedTable;

  // 1 for a level without a row.
  float GetJumpValue(int level) const;
  // Type and value; (-1, -1) for a level without a row.
  std::pair<int, int> GetRewardData(int level) const;
  // The highest level up to startLevel that has a reward, or else 1.
  int GetPreviousRewardLevel(int startLevel) const;
  // The lowest level from startLevel to the price index's top that has a reward, or else -1.
  int GetNextRewardLevel(int productPriceIndex, int startLevel) const;

 private:
  bool HasReward(int level) const;
};

}  // namespace qb
