/*
 * Turns the product lists of facilities into numbers and picks upgrade rows by scanning the whole
 * table. FindGroup and FindFacilityIndex ask the hooks for the current stage on each call, so the
 * same argument can give other rows after a stage change; GetIndexGroup is told its stage.
 */
#include "tables/FacilityTables.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "tables/TableHooks.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

std::vector<int> ParseProductKinds(const std::vector<std::string>& texts) {
  std::vector<int> kinds;
  for (const std::string& text : texts) {
    // Skipped entries leave no gap, so positions can shift: "3", "x", "5" becomes 3, 5.
    if (const std::optional<int> kind = ParseNumber<int>(Trim(text))) kinds.push_back(*kind);
  }
  return kinds;
}

}  // namespace

std::vector<int> Table_Facility::GetInputProduct(int id) const {
  return ParseProductKinds(Find(id).ProductInput);
}

std::vector<int> Table_Facility::GetOutProduct(int id) const {
  return ParseProductKinds(Find(id).ProductOutput);
}

std::vector<Table_FacilityUpgrade_Data> Table_FacilityUpgrade::FindGroup(int indexGroup) const {
  const int stage = TableManager::Hooks().CurrentStageIndex();
  return Where(
      [&](const Row& row) { return row.StageIndex == stage && row.IndexGroup == indexGroup; });
}

OrderedMap<int, std::vector<Table_FacilityUpgrade_Data>> Table_FacilityUpgrade::FindFacilityIndex(
    int facilityIndex) const {
  const int stage = TableManager::Hooks().CurrentStageIndex();
  OrderedMap<int, std::vector<Row>> lines;
  for (const auto& [index, row] : mapTable) {
    if (row.StageIndex == stage && row.FacilityIndex == facilityIndex) {
      // The first matching row creates its line's entry, so no line in the result is empty.
      lines[row.IndexGroup].push_back(row);
    }
  }
  return lines;
}

std::vector<int> Table_FacilityUpgrade::GetIndexGroup(int stage) const {
  std::vector<int> groups;
  for (const auto& [index, row] : mapTable) {
    // Rows of groups 2, 1, 2 yield 2, 1.
    if (row.StageIndex == stage && std::ranges::count(groups, row.IndexGroup) == 0) {
      groups.push_back(row.IndexGroup);
    }
  }
  return groups;
}

}  // namespace qb
