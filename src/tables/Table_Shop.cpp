/*
 * Decides which offers the shop shows. UpdateShopData walks the rows of one list and keeps those
 * that pass three tests in turn: stage and national group, goods held, and purchase limit. The
 * result stays in sortedShopData, which GetPackeItemList hands out again without filtering until
 * it is empty, so callers get whichever list was filtered last.
 */
#include "tables/Table_Shop.h"

#include <algorithm>

#include "tables/TableHooks.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

constexpr int kStepRollLength = 4;

bool IsOfferedHere(const Table_Shop_Data& row, const TableHooks& player) {
  const int stage = player.CurrentStageIndex();
  // Stage 0 matches no row by number, so only rows for every stage are offered there.
  const bool isOnStage = row.ConceptId == kEveryStage || (row.ConceptId == stage && stage != 0);
  return row.IsEnabled && isOnStage &&
         std::ranges::count(row.TierGroup, player.NationalGroupId()) > 0;
}

bool SuitsGoods(const Table_Shop_Data& row, const TableHooks& player) {
  const auto holds = [&](int goodsId) { return player.Holds(goodsId); };
  const auto isTested = [](E_Logical logical) {
    return logical == E_Logical::And || logical == E_Logical::Or;
  };
  // An empty DisplayValue hides the row here under And as well as Or, since none_of holds for an
  // empty list.
  if (isTested(row.DisplayLogical) && std::ranges::none_of(row.DisplayValue, holds)) return false;
  if (row.DisplayLogical == E_Logical::And && !std::ranges::all_of(row.DisplayValue, holds)) {
    return false;
  }
  // One held item hides the row, under And as well as under Or.
  return !isTested(row.NotDisplayLogical) || std::ranges::none_of(row.NotDisplayValue, holds);
}

bool IsWithinLimit(const Table_Shop_Data& row, TableHooks& player) {
  if (row.LimitedCount < 1) return true;
  switch (row.LimitedType) {
    case E_Limited_Type::Count:
      // With LimitedCount 3 and no purchase on record, a player who has 2 of the goods sees the
      // row, and one who has 3 does not.
      return !player.HasPurchaseHistory(row.Index) &&
             player.GetGoods(row.ItemId) < row.LimitedCount;
    case E_Limited_Type::Daily:
      player.RemoveExpiredPurchases();
      // A step of the roll stays on show, with its count-down.
      return row.Category == E_Shop_Category::StepRoll || player.CheckPurchaseHistory(row);
    default: return true;
  }
}

}  // namespace

ShopType Table_Shop_Data::ListType() const {
  switch (Category) {
    case E_Shop_Category::AdSkipTicket: return ShopType::Item;
    case E_Shop_Category::StepRoll: return ShopType::StepRoll;
    default: return ShopType::Package;
  }
}

const std::vector<Table_Shop_Data>& Table_Shop::UpdateShopData(ShopType type) {
  TableHooks& player = TableManager::Hooks();
  sortedShopData.clear();
  bool hasVip = false;
  for (const Row& row : RowsOf(type)) {
    if (!IsOfferedHere(row, player) || !SuitsGoods(row, player) || !IsWithinLimit(row, player)) {
      continue;
    }
    // The exchange returns the old flag, so the first VIP row to pass is kept and later ones are
    // dropped.
    if (row.Category == E_Shop_Category::VIP && std::exchange(hasVip, true)) continue;
    sortedShopData.push_back(row);
  }
  return sortedShopData;
}

const std::vector<Table_Shop_Data>& Table_Shop::GetPackeItemList() {
  // A filter that let nothing through also leaves the list empty, and then each call filters
  // again.
  return sortedShopData.empty() ? UpdateShopData(ShopType::Package) : sortedShopData;
}

Table_Shop_Data Table_Shop::GetPackageItem(int stage, E_Shop_Category category, bool update) {
  if (update) ClearData();
  const Row* last = &ZeroRow();
  for (const Row& row : GetPackeItemList()) {
    if (row.Category == category && row.ConceptId == stage) last = &row;
  }
  return *last;
}

const std::vector<Table_Shop_Data>& Table_Shop::StepRollData() const {
  return RowsOf(ShopType::StepRoll);
}

int Table_Shop::GetStepRollOpen(int index) const {
  const Row& bought = Find(index);
  if (index == 0 || bought.Category != E_Shop_Category::StepRoll) return 0;
  // After the last step the roll starts again.
  return bought.OrderIndex < kStepRollLength - 1 ? bought.OrderIndex + 1 : 0;
}

std::string Table_Shop::GetPurchaseKey(std::string_view purchaseKey) {
  return fmt::format("quillbox_aos_{}", purchaseKey);
}

}  // namespace qb
