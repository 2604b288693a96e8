#pragma once

#include "tables/ShopEnums.h"
#include "tables/Table.h"

namespace qb {

// An offer of the shop.
struct Table_Shop_Data {
  QB_COLUMN(int, Index);  // also the text of its name
  QB_COLUMN(E_Shop_Category, Category);
  QB_COLUMN(E_Shop_Type, ItemType);
  QB_COLUMN(int, ItemId);  // goods, and a package's GroupId or a buff as well
  QB_COLUMN(int, ItemValue);
  QB_COLUMN(int, UIItemValue);  // the part of ItemValue that is shown as a bonus
  QB_COLUMN(int, OrderIndex);   // the place in the step roll, 0 to 3
  QB_COLUMN(std::string, LobbyIcon);
  QB_COLUMN(std::string, Icon);
  QB_COLUMN(std::string, Banner);
  QB_COLUMN(std::string, TagString);
  QB_COLUMN(E_Buy_Type, PriceType);
  QB_COLUMN(int, PriceValue);
  QB_COLUMN(std::string, PurchaseKey);
  QB_COLUMN(std::vector<int>, TierGroup);  // the national groups that see it
  QB_COLUMN(int, ConceptId);               // the stage that offers it, or kEveryStage
  QB_COLUMN(E_Logical, NotDisplayLogical);
  QB_COLUMN(std::vector<int>, NotDisplayValue);  // goods that hide it
  QB_COLUMN(E_Logical, DisplayLogical);
  QB_COLUMN(std::vector<int>, DisplayValue);  // goods that it requires
  QB_COLUMN(E_Limited_Type, LimitedType);
  QB_COLUMN(int, LimitedCount);     // 0 or less for no limit
  QB_COLUMN(int, LimitedCoolTime);  // seconds
  QB_COLUMN(bool, IsEnabled);

  // The list of the shop screen that the offer belongs in.
  ShopType ListType() const;
};

// The shop's catalogue, and the rules for which offers the player sees. The filtered list is one
// object that every run of the filter refills: copy it to walk it while anything else may filter.
class Table_Shop : public GroupedTable<Table_Shop_Data, &Table_Shop_Data::ListType> {
 public:
  using GroupedTable::GroupedTable;

  // Runs the filter over one list.
  const std::vector<Row>& UpdateShopData(ShopType type);
  // What the last run left.
  const std::vector<Row>& SortedShopData() const { return sortedShopData; }
  // The same, after filtering the packages if it is empty.
  const std::vector<Row>& GetPackeItemList();
  // The last such offer of exactly that stage in GetPackeItemList(), which `update` refreshes.
  Row GetPackageItem(int stage, E_Shop_Category category, bool update);
  void ClearData() { sortedShopData.clear(); }

  // Every step of the step roll, enabled or not.
  const std::vector<Row>& StepRollData() const;
  // The highest OrderIndex that may be bought, given the Index of the step that was bought last.
  int GetStepRollOpen(int index) const;

  // The store's product id for a row's PurchaseKey.
  static std::string GetPurchaseKey(std::string_view purchaseKey);

 private:
  std::vector<Row> sortedShopData;
};

}  // namespace qb
