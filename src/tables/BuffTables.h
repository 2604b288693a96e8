#pragma once

#include "tables/Table.h"

namespace qb {

QB_ENUM(E_BuffGroup, None, PlayerStack, PlayerSpeed, PlayerPrice, NpcStack, NpcSpeed, NpcHireStaff,
        OfflineReward);
QB_ENUM(E_BuffTarget, None, Player, Staff);
QB_ENUM(E_Reward, Item, Buff);
QB_ENUM(E_Condition, Open, Stack, NoAd);

// A buff. Its Index keys the saved buffs and their listeners.
struct Table_Buff_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Name);       // text
  QB_COLUMN(int, ValueType);  // 0 flat, 1 percent more, 2 percent less
  QB_COLUMN(float, BuffValue);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(E_BuffGroup, BuffGroup);

  // An amount as the player reads it: "+3", "+10%" or "-10%".
  std::string GetBuffedString(float value) const;
  // The same, but an amount of 0 or less has no sign.
  std::string GetBuffValueString(int value) const;
};

// The buffs.
class Table_Buff : public Table<Table_Buff_Data> {
 public:
  using Table::Table;

  // The Index of the group's first buff; -1 when it has none.
  int GetBuffIndex(E_BuffGroup type) const;
};

// One level of a player or staff buff on one stage.
struct Table_Upgrade_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Stage);
  QB_COLUMN(int, BuffIndex);
  QB_COLUMN(int, Level);
  QB_COLUMN(float, Value);  // the whole effect at this level
  QB_COLUMN(int, BuyPrice);
  QB_COLUMN(int, BuyPriceAD);  // advertisements that buy it instead
  QB_COLUMN(E_BuffTarget, BuffTarget);
  QB_COLUMN(int, NpcIndex);
};

// The upgrades of the player and the staff.
class Table_Upgrade : public GroupedTable<Table_Upgrade_Data, &Table_Upgrade_Data::BuffIndex> {
 public:
  using GroupedTable::GroupedTable;

  // The buffs that have upgrades.
  std::vector<int> GetBuffList() const;
  // An all-zero row, then the buff's rows of every stage; empty when it has none.
  std::vector<Row> GetBuffList(int buffIndex) const;
  // The Value of the buff's row at that position among the stage's, counted from 0; or else 0.
  float GetBuffValue(int stage, int buffIndex, int level) const;
  // The levels of a stage and target, by buff.
  OrderedMap<int, std::vector<Row>> Finds(int stage, E_BuffTarget type) const;
};

// A buff that the shop floor offers for an advertisement.
struct Table_RewardAD_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(E_Reward, RewardType);
  QB_COLUMN(int, RewardIndex);  // the buff
  QB_COLUMN(int, RewardValue);
  QB_COLUMN(int, RewardTime);  // seconds
  QB_COLUMN(E_Condition, Condition);
  QB_COLUMN(int, ConditionValue);
  QB_COLUMN(int, Name);         // text
  QB_COLUMN(int, Description);  // text
  QB_COLUMN(std::string, Image);
};

// The offers of the buff areas.
class Table_RewardAD : public Table<Table_RewardAD_Data> {
 public:
  using Table::Table;

  const Row& FindBuff(E_BuffGroup type) const;
};

}  // namespace qb
