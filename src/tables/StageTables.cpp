/*
 * Answers questions about one stage from the loaded rows: its purchase chain by scanning the whole
 * table, its reward lists from the groups built while loading. Overloads without a stage ask the
 * hooks at each call, so their answers follow the player's current stage. Lists are returned as
 * copies, single rewards as references that last until the next load.
 */
#include "tables/StageTables.h"

#include "tables/TableHooks.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

constexpr int kProgressReward = 1;
constexpr int kFacilityReward = 2;
constexpr int kProductReward = 3;

}  // namespace

int Table_Stage::MaxLevel() const { return static_cast<int>(mapTable.size()); }

std::vector<Table_Stage_Data> Table_Stage::GetStageData() const {
  return GetStageData(TableManager::Hooks().CurrentStageIndex());
}

std::vector<Table_Stage_Data> Table_Stage::GetStageData(int stageIdx) const {
  return Where([&](const Row& row) { return row.StageIndex == stageIdx; });
}

int Table_Stage::TotalFacilityPoint() const {
  return TotalFacilityPoint(TableManager::Hooks().CurrentStageIndex());
}

int Table_Stage::TotalFacilityPoint(int stageIdx) const {
  // Summed in 64 bits so that the additions cannot overflow an int; the total must still fit one,
  // as the cast below narrows it.
  std::int64_t total = 0;
  for (const auto& [index, row] : mapTable) {
    if (row.StageIndex == stageIdx) total += row.FacilityPoint;
  }
  return static_cast<int>(total);
}

std::optional<std::vector<Table_StageReward_Data>> Table_StageReward::GetStageProgressRewards(
    int stage) const {
  std::vector<Row> rows = RowsOf(stage);
  // Tested before the filter, so a stage with only facility or product rewards gives an empty
  // list, not an absent one.
  if (rows.empty()) return std::nullopt;
  std::erase_if(rows, [](const Row& row) { return row.Condition != kProgressReward; });
  return rows;
}

const Table_StageReward_Data& Table_StageReward::GetStageFacilityReward(int stage) const {
  return FirstReward(stage, kFacilityReward);
}

const Table_StageReward_Data& Table_StageReward::GetStageProductReward(int stage) const {
  return FirstReward(stage, kProductReward);
}

std::optional<std::vector<int>> Table_StageReward::GetStageRewards(int stage) const {
  std::vector<int> indexes;
  for (const Row& row : RowsOf(stage)) indexes.push_back(row.Index);
  if (indexes.empty()) return std::nullopt;
  return indexes;
}

const Table_StageReward_Data& Table_StageReward::FirstReward(int stage, int condition) const {
  // The first match in file order wins; without one the caller gets the all-zero record.
  return First([&](const Row& row) { return row.Stage == stage && row.Condition == condition; });
}

}  // namespace qb
