/*
 * Draws a costume at random by weight, counting negative weights as 0.
 */
#include "tables/ReserveTables.h"

#include <algorithm>
#include <limits>

#include "engine/base/Random.h"

namespace qb {

int Table_GachaRatio::RunCostumeGacha(int gachaIndex) const {
  const std::vector<Row>& entries = RowsOf(gachaIndex);
  const auto weightOf = [](const Row& entry) { return std::max(entry.Ratio, 0); };
  std::int64_t total = 0;
  for (const Row& entry : entries) total += weightOf(entry);
  // The total is summed in 64 bits so that this check sees its true size before the cast to int.
  if (total > std::numeric_limits<int>::max()) return -1;

  int drawn = Random::Range(0, static_cast<int>(total));
  // With weights 3, 0 and 5, a drawn 2 takes the first entry and 3 the last.
  for (const Row& entry : entries) {
    if (drawn < weightOf(entry)) return entry.Costume;
    drawn -= weightOf(entry);
  }
  return -1;
}

}  // namespace qb
