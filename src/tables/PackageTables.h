#pragma once

#include "tables/ShopEnums.h"
#include "tables/Table.h"

namespace qb {

// One thing that a package grants.
struct Table_Package_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, GroupId);  // the ItemId of the shop row that sells it
  QB_COLUMN(E_Shop_Type, Type);
  QB_COLUMN(int, ItemId);  // a buff when Type is Buff, else goods
  QB_COLUMN(int, ItemValue);
  QB_COLUMN(float, ItemTime);
  QB_COLUMN(int, Display);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(int, Text);  // above 0: shown in place of the amount
};

// The contents of the packages.
class Table_Package : public GroupedTable<Table_Package_Data, &Table_Package_Data::ItemId> {
 public:
  using GroupedTable::GroupedTable;

  std::vector<Row> FindList(int groupId) const;
  // The rows that grant one item.
  const std::vector<Row>& GetPackageTableDatas(int itemId) const { return RowsOf(itemId); }
};

// A moment at which an offer opens a popup of its own.
struct Table_TimingPackage_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, ShopId);
  QB_COLUMN(E_Timing_Condition, Condition);
  QB_COLUMN(std::string, ConValue1);  // the buff of GetBuff
  QB_COLUMN(int, ConValue2);          // what the counter or level must equal
};

// The moments of all offers.
class Table_TimingPackage : public Table<Table_TimingPackage_Data> {
 public:
  using Table::Table;

  // The shop index if one of its conditions holds now, or else 0.
  int FindItem(int shopIndex) const;
};

// A group of offers that is open for a limited time.
struct Table_Group_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(std::string, LimitedType);  // a GroupLimitedType
  QB_COLUMN(int, LimitedCount);
  QB_COLUMN(std::string, Popup);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(int, LimitedDuration);  // seconds
};

using Table_Group = Table<Table_Group_Data>;

// One offer of a group.
struct Table_GroupElement_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Group);
  QB_COLUMN(int, ItemId);
  QB_COLUMN(int, ItemValue);
  QB_COLUMN(std::string, TagString);
  QB_COLUMN(std::string, PriceType);
  QB_COLUMN(int, PriceItem);
  QB_COLUMN(int, PriceValue);
  QB_COLUMN(std::string, PurchaseKey);
};

// The offers by group.
class Table_GroupElement
    : public GroupedTable<Table_GroupElement_Data, &Table_GroupElement_Data::Group> {
 public:
  using GroupedTable::GroupedTable;

  // Null when there are none.
  const std::vector<Row>* GetGroupElements(int groupIndex) const;
};

// A moment at which a group is offered.
struct Table_GroupTiming_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Group);
  QB_COLUMN(std::string, Condition);  // a GroupTimingConditionType
  QB_COLUMN(int, ConValue);
};

// The moments by condition.
class Table_GroupTiming
    : public GroupedTable<Table_GroupTiming_Data, &Table_GroupTiming_Data::Condition> {
 public:
  using GroupedTable::GroupedTable;

  // Null when there are none.
  const std::vector<Row>* GetGroupTimingData(std::string_view conditionType) const;
};

// When a group of steps opens.
struct Table_StepPackage_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, Group);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(std::string, Condition);  // a StepPackageConditionType
  QB_COLUMN(int, ConValue);           // the stage
};

// The step packages by condition.
class Table_StepPackage
    : public GroupedTable<Table_StepPackage_Data, &Table_StepPackage_Data::Condition> {
 public:
  using GroupedTable::GroupedTable;

  // Null when there are none.
  const std::vector<Row>* GetStepPackageData(std::string_view conditionType) const;
};

// One step of a step package.
struct Table_StepPackageElement_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(int, StepGroup);
  QB_COLUMN(int, PackageID);
  QB_COLUMN(int, Display);
  QB_COLUMN(int, UnlockPackage);
  QB_COLUMN(int, UserCheck);
  QB_COLUMN(int, IsTutorial);
  QB_COLUMN(std::string, PriceType);
  QB_COLUMN(int, PriceItem);
  QB_COLUMN(std::string, PurchaseKey);
  QB_COLUMN(int, IsEnabled);
};

// The steps by group.
class Table_StepPackageElement : public GroupedTable<Table_StepPackageElement_Data,
                                                     &Table_StepPackageElement_Data::StepGroup> {
 public:
  using GroupedTable::GroupedTable;

  std::optional<std::vector<Row>> GetStepPackageElementData(int stepGroup) const;
};

}  // namespace qb
