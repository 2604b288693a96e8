/*
 * Turns buff values into display text and looks up rows of the buff, upgrade and reward tables.
 * Buffs are asked for by group or by index, and GetBuffIndex translates the first into the second.
 */
#include "tables/BuffTables.h"

#include "tables/TableManager.h"

namespace qb {
namespace {

constexpr int kFlatBuff = 0;
constexpr int kPercentMoreBuff = 1;
constexpr int kPercentLessBuff = 2;

}  // namespace

std::string Table_Buff_Data::GetBuffedString(float value) const {
  switch (ValueType) {
    case kFlatBuff: return value > 0 ? fmt::format("+{}", value) : "0";
    case kPercentMoreBuff: return fmt::format("+{}%", value);
    case kPercentLessBuff: return fmt::format("-{}%", value);
    default: return {};
  }
}

// Zero or less shows without a sign for each known type: 5 gives "+5%" and 0 gives "0%" for
// kPercentMoreBuff. An unknown type gives an empty string.
std::string Table_Buff_Data::GetBuffValueString(int value) const {
  switch (ValueType) {
    case kFlatBuff: return value > 0 ? fmt::format("+{}", value) : "0";
    case kPercentMoreBuff: return value > 0 ? fmt::format("+{}%", value) : "0%";
    case kPercentLessBuff: return value > 0 ? fmt::format("-{}%", value) : "0%";
    default: return {};
  }
}

// If several rows share a group, the first in table order wins.
int Table_Buff::GetBuffIndex(E_BuffGroup type) const {
  for (const auto& [index, row] : mapTable) {
    if (row.BuffGroup == type) return index;
  }
  return -1;
}

std::vector<int> Table_Upgrade::GetBuffList() const {
  std::vector<int> buffs;
  for (const auto& [buffIndex, rows] : Groups()) buffs.push_back(buffIndex);
  return buffs;
}

std::vector<Table_Upgrade_Data> Table_Upgrade::GetBuffList(int buffIndex) const {
  std::vector<Row> rows = RowsOf(buffIndex);
  // The zero row moves the first real row to position 1. An index without rows still gives an
  // empty list.
  if (!rows.empty()) rows.insert(rows.begin(), ZeroRow());
  return rows;
}

float Table_Upgrade::GetBuffValue(int stage, int buffIndex, int level) const {
  int position = 0;
  for (const Row& row : RowsOf(buffIndex)) {
    // Only rows of the stage are counted, because position advances after the stage has matched.
    // With rows of stages 1, 2, 2, level 1 of stage 2 is the third row.
    if (row.Stage == stage && position++ == level) return row.Value;
  }
  return 0;
}

OrderedMap<int, std::vector<Table_Upgrade_Data>> Table_Upgrade::Finds(int stage,
                                                                      E_BuffTarget type) const {
  OrderedMap<int, std::vector<Row>> levels;
  for (const auto& [index, row] : mapTable) {
    // The first row of a buff creates its list, and later rows follow in table order.
    if (row.Stage == stage && row.BuffTarget == type) levels[row.BuffIndex].push_back(row);
  }
  return levels;
}

const Table_RewardAD_Data& Table_RewardAD::FindBuff(E_BuffGroup type) const {
  const int buffIndex = TableManager::Buff().GetBuffIndex(type);
  return First([&](const Row& row) { return row.RewardIndex == buffIndex; });
}

}  // namespace qb
