#pragma once

#include <array>

#include "tables/CostumeType.h"
#include "tables/Table.h"

namespace qb {

// A costume with up to three effects that grow with its level.
struct Table_Costume_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Type);  // a CostumeType
  QB_COLUMN(int, UpgradeType);
  QB_COLUMN(int, UpgradeConsumeType);
  QB_COLUMN(int, Name);
  QB_COLUMN(std::string, Grade);  // a GradeType
  QB_COLUMN(int, MainBuff);
  QB_COLUMN(int, InitValue);
  QB_COLUMN(int, AddValue);  // at every level
  QB_COLUMN(int, RareBuff);
  QB_COLUMN(int, RareInitValue);
  QB_COLUMN(int, RareAddValue);  // at every third level
  QB_COLUMN(int, UniqueBuff);
  QB_COLUMN(int, UniqueInitValue);
  QB_COLUMN(int, UniqueAddValue);  // at every third level
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(int, Category);

  // The main, the rare and the unique effect.
  std::array<int, 3> GetBuffValuesByLevel(int level) const;
};

using Table_Costume = Table<Table_Costume_Data>;

// A set of costumes to collect.
struct Table_CostumeBook_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Group);
  QB_COLUMN(int, Sub_Group);
  QB_COLUMN(int, Name);
  QB_COLUMN(int, Item1);
  QB_COLUMN(int, Item2);
  QB_COLUMN(int, Item3);
  QB_COLUMN(int, Item4);
  QB_COLUMN(int, Item5);
  QB_COLUMN(int, ItemLv);
  QB_COLUMN(std::string, RewardType);
  QB_COLUMN(int, RewardId);
  QB_COLUMN(int, RewardValue);
};

using Table_CostumeBook = Table<Table_CostumeBook_Data>;

// A chapter of the costume book.
struct Table_CostumeBookClass_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Name);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(int, RewardId);
  QB_COLUMN(int, RewardValue);
};

using Table_CostumeBookClass = Table<Table_CostumeBookClass_Data>;

// The draw that combined costumes lead to.
struct Table_CostumeCombine_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(std::string, Grade);
  QB_COLUMN(int, Type);
  QB_COLUMN(int, GachaId);
};

using Table_CostumeCombine = Table<Table_CostumeCombine_Data>;

// One of the pieces that a costume is drawn from.
struct Table_CostumePart_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Order);
  QB_COLUMN(std::string, Part);
  QB_COLUMN(std::string, Color);
  QB_COLUMN(std::string, Animation);
};

// The pieces by costume and order.
class Table_CostumePart
    : public TwoLevelTable<Table_CostumePart_Data, &Table_CostumePart_Data::Order> {
 public:
  using TwoLevelTable::TwoLevelTable;

  std::vector<Row> GetCostumePartData(int index) const;
};

// What one upgrade of a costume costs.
struct Table_CostumeUpgrade_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(std::string, Grade);  // a GradeType
  QB_COLUMN(int, Level);
  QB_COLUMN(int, CostCard);
  QB_COLUMN(int, MainType);
  QB_COLUMN(int, SubType);
  QB_COLUMN(int, ResetCost);

  GradeType ParsedGrade() const;
};

// The upgrade costs by grade.
class Table_CostumeUpgrade
    : public GroupedTable<Table_CostumeUpgrade_Data, &Table_CostumeUpgrade_Data::ParsedGrade> {
 public:
  using GroupedTable::GroupedTable;

  const OrderedMap<GradeType, std::vector<Row>>& CachedCostumeUpgradeData() const {
    return Groups();
  }
  // The costume's own card, and those of its first upgrades; 0 when its grade has too few rows.
  int GetTotalCardQuantity(int costumeIndex, int costumeLevel) const;
};

}  // namespace qb
