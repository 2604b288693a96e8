/*
 * Filters the item rows by kind and stage, then asks the table hooks whether the player holds one
 * of them.
 */
#include "tables/Table_Item.h"

#include <algorithm>

#include "tables/TableHooks.h"
#include "tables/TableManager.h"

namespace qb {

std::vector<int> Table_Item::GetItemID(int stage, E_Item itemType) const {
  std::vector<int> ids;
  for (const auto& [index, row] : mapTable) {
    // A row whose Value is 99 passes for stage 1 and for stage 7 alike.
    const bool counts = row.Value == stage || row.Value == kEveryStage;
    if (row.Type == itemType && counts) ids.push_back(index);
  }
  return ids;
}

bool Table_Item::HasItem(int stage, E_Item itemType) const {
  return std::ranges::any_of(GetItemID(stage, itemType),
                             [](int id) { return TableManager::Hooks().Holds(id); });
}

}  // namespace qb
