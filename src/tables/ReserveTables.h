#pragma once

#include "tables/Table.h"
#include "tables/Table_NPC.h"

namespace qb {

// The tables of this file belong to the data set, but no feature reads them yet.

// A costume draw.
struct Table_Gacha_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Name);
  QB_COLUMN(int, Price);
  QB_COLUMN(int, Normal);
  QB_COLUMN(int, Rare);
  QB_COLUMN(int, Unique);
  QB_COLUMN(std::string, PakcSprite);
};

// The costume draws.
class Table_Gacha : public Table<Table_Gacha_Data> {
 public:
  using Table::Table;

  bool isGacha(int gachaIndex) const { return mapTable.Contains(gachaIndex); }
};

// A costume that a draw can yield.
struct Table_GachaRatio_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Gacha);
  QB_COLUMN(int, Costume);
  QB_COLUMN(int, Ratio);  // its weight
};

// The costumes by draw.
class Table_GachaRatio : public GroupedTable<Table_GachaRatio_Data, &Table_GachaRatio_Data::Gacha> {
 public:
  using GroupedTable::GroupedTable;

  // A costume, with the odds of its weight over the draw's total; -1 when nothing has weight.
  int RunCostumeGacha(int gachaIndex) const;
};

// A kind of machine.
struct Table_Machine_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(std::string, Name);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(std::string, Prefab);
  QB_COLUMN(int, Common);
  QB_COLUMN(std::string, Sfx);
};

using Table_Machine = Table<Table_Machine_Data>;

// A theme for a stage.
struct Table_StageType_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(std::string, Concept);
  QB_COLUMN(std::string, Color);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(std::string, BGM);
};

using Table_StageType = Table<Table_StageType_Data>;

// A level of a whole stage.
struct Table_StageUpgrade_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Lv);
  QB_COLUMN(int, Stack);
  QB_COLUMN(int, Speed);
};

using Table_StageUpgrade = Table<Table_StageUpgrade_Data>;

// A kind of customer. This table is never loaded: the game's customers are NPC rows.
struct Table_Customer_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(E_NPC, Type);
  QB_COLUMN(int, MaxStack);
  QB_COLUMN(int, TipPrice);
  QB_COLUMN(std::string, Prefab);
};

using Table_Customer = Table<Table_Customer_Data>;

}  // namespace qb
