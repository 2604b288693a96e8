#pragma once

#include "tables/Table.h"

namespace qb {

// One slot of a stage's purchase chain. A stage's rows stand in Level order, from 1.
struct Table_Stage_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, StageIndex);
  QB_COLUMN(int, FacilityIndex);  // a row of the facility table
  QB_COLUMN(int, MatchNum);       // the number of the placed facility that serves the slot
  QB_COLUMN(BigInt, ProductPrice);
  QB_COLUMN(std::int8_t, ContentType);  // one of the constants below, or any other number
  QB_COLUMN(int, ValueId1);             // a staff slot's NPC row, a farm's product
  QB_COLUMN(BigInt, UnlockCost);
  QB_COLUMN(std::int8_t, Level);
  QB_COLUMN(std::int8_t, UnlockLevel);  // the level whose purchase puts this one on offer
  QB_COLUMN(int, UnlockUpgrade);
  QB_COLUMN(int, CarMoneyStackRate);
  QB_COLUMN(int, FacilityPoint);

  static constexpr int kUnattachedContent = 3;  // takes no part in the chain
  static constexpr int kStaffContent = 4;
  static constexpr int kPreferredContent = 6;  // the camera shows it before the cheapest slot
  static constexpr int kFreeContent = 12;      // opens with the purchase that unlocks it
};

// The purchase chains of all stages. Queries that name no stage answer for the current one.
class Table_Stage : public Table<Table_Stage_Data> {
 public:
  using Table::Table;

  // The number of rows, over all stages.
  int MaxLevel() const;
  std::vector<Row> GetStageData() const;
  std::vector<Row> GetStageData(int stageIdx) const;
  int TotalFacilityPoint() const;
  int TotalFacilityPoint(int stageIdx) const;
};

// How a stage looks and sounds, and what it charges. The Index is the stage number.
struct Table_Stage_Base_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(std::string, StageBgm);
  QB_COLUMN(std::string, PopupLogoImage);
  QB_COLUMN(std::string, OpenPopupImage);
  QB_COLUMN(std::string, ProductBoxPrefab);  // the box's sprites are this with "_0" and "_1"
  QB_COLUMN(std::string, ProductBoxImage);
  QB_COLUMN(int, NpcCount);  // the most customers at once
  QB_COLUMN(std::string, WorldMapColor);
  QB_COLUMN(std::string, Color1);  // uniforms and car: hexadecimal, without the "#"
  QB_COLUMN(std::string, Color2);
  QB_COLUMN(int, PizzaPrice);
  QB_COLUMN(int, PizzaBoxPrice);
  QB_COLUMN(int, CokePrice);
  QB_COLUMN(int, PizzaTip);
  QB_COLUMN(int, CokeTip);
};

using Table_Stage_Base = Table<Table_Stage_Base_Data>;

// A reward that a stage grants.
struct Table_StageReward_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Stage);
  QB_COLUMN(int, Condition);  // 1 progress, 2 facility, 3 product
  QB_COLUMN(int, ConValue);   // the progress, in percent, from which it can be claimed
  QB_COLUMN(int, RewardId1);
  QB_COLUMN(int, RewardValue1);
  QB_COLUMN(int, RewardId2);  // 0 or less for none
  QB_COLUMN(int, RewardValue2);
};

// The rewards by stage. The lists are absent for a stage that has no reward of any kind.
class Table_StageReward
    : public GroupedTable<Table_StageReward_Data, &Table_StageReward_Data::Stage> {
 public:
  using GroupedTable::GroupedTable;

  std::optional<std::vector<Row>> GetStageProgressRewards(int stage) const;
  const Row& GetStageFacilityReward(int stage) const;
  const Row& GetStageProductReward(int stage) const;
  // The Index of each.
  std::optional<std::vector<int>> GetStageRewards(int stage) const;

 private:
  const Row& FirstReward(int stage, int condition) const;
};

// What a stage earns while the game is closed.
struct Table_OfflineReward_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Stage);
  QB_COLUMN(int, RewardMoney);  // per minute
  QB_COLUMN(int, MaxLevel);
  QB_COLUMN(int, IncreasePerLevel);  // percent
};

using Table_OfflineReward = Table<Table_OfflineReward_Data>;

}  // namespace qb
