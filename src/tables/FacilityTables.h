#pragma once

#include "tables/Table.h"

namespace qb {

// The group under which a stage registers a facility.
QB_ENUM(E_Facility, None, Product, Counter, UpgradePlayer, UpgradeNpc, Garbagecan, Table, MainGate,
        Deco);

QB_ENUM(E_Facility_Upgrade, ProductStackUp, ProductTimeDown, ProductPriceWeightUp, CounterTimeDown,
        CounterNpcEmploy, ProductPriceWeightUpCoke, ProductPriceWeightUpPizza);

// A kind of facility, before upgrades.
struct Table_Facility_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(E_Facility, FacilityType);
  QB_COLUMN(int, ProductStackDefault);
  QB_COLUMN(float, ProductTimeDefault);  // seconds for one work cycle
  QB_COLUMN(int, StaffNpc);
  QB_COLUMN(std::int8_t, CustomerCapacity);  // a table's seats
  QB_COLUMN(std::vector<std::string>, ProductInput);
  QB_COLUMN(std::vector<std::string>, ProductOutput);
};

// The kinds of facility. An entry of a product list that is no number is left out.
class Table_Facility : public Table<Table_Facility_Data> {
 public:
  using Table::Table;

  std::vector<int> GetInputProduct(int id) const;
  std::vector<int> GetOutProduct(int id) const;
};

// One step of an upgrade line. The step at position n of its line is offered at saved level n.
struct Table_FacilityUpgrade_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, StageIndex);
  QB_COLUMN(int, IndexGroup);  // the line
  QB_COLUMN(int, FacilityIndex);
  QB_COLUMN(int, Title);  // text
  QB_COLUMN(int, Des);    // text
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(std::int16_t, Sequence);
  QB_COLUMN(E_Facility_Upgrade, FacilityUpgradeType1);
  QB_COLUMN(float, Value1);
  QB_COLUMN(E_Facility_Upgrade, FacilityUpgradeType2);
  QB_COLUMN(float, Value2);
  QB_COLUMN(BigInt, FacilityUpgradePrice);
  QB_COLUMN(int, RewardDecoId);  // below 1 for none
};

// The upgrade lines of all stages.
class Table_FacilityUpgrade : public Table<Table_FacilityUpgrade_Data> {
 public:
  using Table::Table;

  // The steps of one line of the current stage.
  std::vector<Row> FindGroup(int indexGroup) const;
  // The lines of one facility of the current stage, by IndexGroup.
  OrderedMap<int, std::vector<Row>> FindFacilityIndex(int facilityIndex) const;
  // The lines of a stage, in the order of their first rows.
  std::vector<int> GetIndexGroup(int stage) const;
};

}  // namespace qb
