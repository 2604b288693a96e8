#pragma once

#include "tables/Table.h"

namespace qb {

QB_ENUM(E_Item, Money, AdTicket, RemoveAd, Auto, Deco);

// In place of a stage number, for an item or an offer that counts on all of them.
inline constexpr int kEveryStage = 99;

// Something to own; the player's goods hold it under its Index.
struct Table_Item_Data {
  QB_COLUMN(int, Index);
  QB_COLUMN(E_Item, Type);
  QB_COLUMN(int, Value);  // the stage that it counts for
  QB_COLUMN(std::string, Icon);
};

// The items.
class Table_Item : public Table<Table_Item_Data> {
 public:
  using Table::Table;

  // The items of a kind that count on a stage.
  std::vector<int> GetItemID(int stage, E_Item itemType) const;
  // Whether the player holds one of them.
  bool HasItem(int stage, E_Item itemType) const;
};

}  // namespace qb
