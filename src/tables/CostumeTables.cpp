/*
 * Works out costume effects, pieces and card totals. Stored grades and lookups go through one
 * parser, so both lead to the same group.
 */
#include "tables/CostumeTables.h"

#include <algorithm>

#include "tables/TableManager.h"

namespace qb {
namespace {

// Text that names no grade becomes None, so such rows share that group.
GradeType ParseGrade(std::string_view name) {
  return ParseEnum<GradeType>(name).value_or(GradeType::None);
}

}  // namespace

std::array<int, 3> Table_Costume_Data::GetBuffValuesByLevel(int level) const {
  const std::int64_t reached = std::max(level, 1);
  const auto grown = [](int initial, int step, std::int64_t steps) {
    return static_cast<int>(initial + step * steps);
  };
  std::array<int, 3> values{grown(InitValue, AddValue, reached - 1), 0, 0};
  // Without a rare effect the unique one stays 0 too, whatever its columns hold.
  if (RareInitValue <= 0) return values;
  // Integer division adds a step at levels 3, 6 and so on: level 7 has 6 main steps but 2 rare
  // ones.
  values[1] = grown(RareInitValue, RareAddValue, reached / 3);
  if (UniqueInitValue > 0) values[2] = grown(UniqueInitValue, UniqueAddValue, reached / 3);
  return values;
}

std::vector<Table_CostumePart_Data> Table_CostumePart::GetCostumePartData(int index) const {
  std::vector<Row> rows;
  if (const OrderedMap<int, Row>* parts = Find(index)) {
    for (const auto& [order, row] : *parts) rows.push_back(row);
  }
  return rows;
}

GradeType Table_CostumeUpgrade_Data::ParsedGrade() const { return ParseGrade(Grade); }

int Table_CostumeUpgrade::GetTotalCardQuantity(int costumeIndex, int costumeLevel) const {
  const std::vector<Row>& steps =
      RowsOf(ParseGrade(TableManager::Costume().Find(costumeIndex).Grade));
  if (costumeLevel > std::ssize(steps)) return 0;
  // Upgrade steps that cost 2 and 4 cards give 1 + 2 + 4 = 7 at level 2.
  std::int64_t cards = 1;
  for (int step = 0; step < costumeLevel; ++step) cards += steps[step].CostCard;
  return static_cast<int>(cards);
}

}  // namespace qb
